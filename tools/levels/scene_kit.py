"""The small builders of scene data that the level writers share."""
import feedback
from feedback import comp

WHITE = [1, 1, 1, 1]


def ref(target, path=None):
    r = {"ref": target}
    if path:
        r["path"] = path
    return r


def listener(target, component, method, arg=None, path=None):
    entry = {"target": ref(target, path), "component": component, "method": method}
    if arg is not None:
        entry["arg"] = arg
    return entry


def rect(size, pos=(0, 0), anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return comp("UIRect", anchorMin=list(anchor_min), anchorMax=list(anchor_max or anchor_min), pivot=list(pivot),
                anchoredPosition=list(pos), sizeDelta=list(size))


def stretch():
    return comp("UIRect", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], anchoredPosition=[0, 0], sizeDelta=[0, 0])


def obj(name, components=(), children=(), oid=None, active=True, position=None, tag=None, scale=None, rotation=None):
    o = {"name": name}
    if oid is not None:
        o["id"] = oid
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = list(position)
    if scale is not None:
        o["scale"] = list(scale)
    if rotation is not None:
        o["rotation"] = list(rotation)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def image(color, raycast=True, sprite="RoundedRect"):
    return comp("UIImage", color=color, sprite=sprite, raycastTarget=raycast)


def text(value, size=48, color=WHITE, align="Center", auto=False, raycast=False):
    return comp("UIText", text=value, fontSize=size, color=color, alignment=align, autoSize=auto, raycastTarget=raycast)


def label(name, value, size, pos=(0, 0), box=(600, 80), color=WHITE, align="Center", oid=None, pivot=(0.5, 0.5)):
    return obj(name, [rect(box, pos, pivot=pivot), text(value, size, color, align)], oid=oid)


def button(name, caption, pos, size, color, listeners, oid=None, font=56):
    return obj(name, [rect(size, pos), image(color), comp("Button", onClick=listeners)] + feedback.button_extras(name),
               [label("Label", caption, font, box=size)], oid=oid)


def page(name, oid, children, active, listeners_in=(), listeners_out=(), dim=0.45, real_time=False):
    fields = dict(activeWhenIn=True, disactiveWhenOut=True, delayDisactive=0.25)
    if real_time:
        fields["ignoreTimeScale"] = True
    fields.update(feedback.page_fields(name))
    if listeners_in:
        fields["onIn"] = list(listeners_in)
    if listeners_out:
        fields["onOut"] = list(listeners_out)
    backdrop = [obj("Backdrop", [stretch(), image([0, 0, 0, dim], raycast=False)])] if dim > 0 else []
    return obj(name, [stretch(), comp("UIPage", **fields), comp("AlphaGroup")], backdrop + list(children), oid=oid,
               active=active)
