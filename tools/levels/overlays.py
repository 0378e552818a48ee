"""What the level adds over the quiz and the race: pop-tip lists, the HUD
area, touch feedback, ragdolls with a loose hat, the finish explosion and the
ring round the winner's podium.

None of these is called by the game's own code: RaceFeedback on the canvas
watches the race and calls them, and the rest acts from its own first frame
or pointer events.
"""
from scene_kit import WHITE, comp, image, obj, rect, ref, stretch, text

SHADOW = [0, 0, 0, 0.55]
GOLD = [1, 0.8, 0.2, 1]


def pop_tip_list(name, oid, y, steps, add_time=0.35, time_step=0.3):
    return obj(name, [rect((1000, 120), (0, y)),
                      comp("UIPopTip", addTime=add_time, timeStep=time_step, stepInfos=steps,
                           popTipItemPrefab="PopTipItem")], oid=oid)


def step(alpha, scale, y, stay=0.0):
    return {"alpha": alpha, "scale": scale, "offset": [0, y], "stayTime": stay}


def game_page_overlays():
    """Children of the game page: the HUD under the panels comes first, the lists on top last."""
    hud = obj("HUD", [stretch(), comp("UIHudArea", prefabInfos=[{"type": "AddPoint", "prefab": "HudItem"}])],
              oid="hud-area")
    notices = pop_tip_list("Notifications", "pop-notify", 230,
                           [step(0, 0.6, -40), step(1, 1.1, 0, 1.6), step(0, 0.8, 90)], add_time=0.2, time_step=0.35)
    # Between the rivals' answers and the keyboard.
    messages = pop_tip_list("Messages", "pop-general", -330,
                            [step(0, 0.6, -40), step(1, 1, 0, 1.2), step(0.85, 0.8, 70, 0.8), step(0, 0.6, 120)])
    return [hud], [notices, messages]


def ui_game_fields():
    return {"popTipNotification": ref("pop-notify"), "popTipGeneral": ref("pop-general"), "areaHud": ref("hud-area")}


def canvas_components():
    # "+ n" comes up over the flag, clear of the name under it.
    return [comp("RaceFeedback", hudHeight=4.3),
            comp("UIClickCircleArea", clickCircle=ref("click-circle"), hapticType="Selection")]


def touch_catcher():
    """First child of the canvas: empty screen takes the touch, so a tap anywhere shows the circle."""
    return obj("Touch Catcher", [stretch(), image([1, 1, 1, 0], sprite="")])


def click_circle():
    """Last child of the canvas, over everything, never in the pointer's way."""
    return obj("Click Circle", [rect((130, 130)), image([1, 1, 1, 1], raycast=False, sprite="Circle"),
                                comp("AlphaGroup"),
                                comp("TweenAlpha", valueIn=0, valueOut=0.55, timeIn=0.35, easeIn="OutQuad",
                                     startState=True),
                                comp("TweenScale", valueIn=[1.4, 1.4, 1], valueOut=[0.3, 0.3, 1], timeIn=0.35,
                                     easeIn="OutQuad"),
                                comp("UIClickCircle", tweenAlpha=ref("click-circle"), tweenScale=ref("click-circle"))],
               oid="click-circle")


def message_template(name, component, font, backdrop_width, relative):
    """A message on a dark pill: the label on top of its backdrop. A relative
    move measures its offsets from where the message was placed."""
    return {"object": {"name": name, "components": [
        {"type": "UIRect", "fields": {"sizeDelta": [760, 100]}},
        {"type": "AlphaGroup"},
        component,
        {"type": "TweenAlpha", "fields": {"startState": False}},
        {"type": "TweenPosition", "fields": {"relative": relative}},
        {"type": "TweenScale"}],
        "children": [
            {"name": "Backdrop", "components": [
                {"type": "UIRect", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                              "sizeDelta": [backdrop_width, 96]}},
                {"type": "UIImage", "fields": {"color": SHADOW, "sprite": "RoundedRect", "raycastTarget": False}}]},
            {"id": "label", "name": "Label", "components": [
                {"type": "UIRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                {"type": "UIText", "fields": {"text": "", "fontSize": font, "color": WHITE}}]}]}}


def pop_tip_item_template():
    return message_template("PopTipItem", {"type": "UIPopTipItem", "fields": {"text": {"ref": "label"}}}, 54, 760, False)


def hud_item_template():
    steps = [{"alpha": 0, "scale": 0.5, "offset": [0, 0], "ease": "OutBack", "time": 0.25},
             {"alpha": 1, "scale": 1.15, "offset": [0, 50], "ease": "OutQuad", "time": 0.6},
             {"alpha": 1, "scale": 1, "offset": [0, 90], "ease": "InQuad", "time": 0.35},
             {"alpha": 0, "scale": 0.8, "offset": [0, 150], "ease": "Linear", "time": 0}]
    return message_template("HudItem", {"type": "UIHudItem", "fields": {"text": {"ref": "label"}, "stepInfos": steps}}, 60,
                            200, True)


def hat(cid):
    """A loose hat on the spine: it rides kinematically and falls off on its own when the ragdoll goes limp."""
    return obj("Hat", [comp("MeshRenderer", mesh="Box", sharedMaterial="Materials/Hat"),
                       comp("BoxVolume", size=[1, 1, 1]), comp("Body", isKinematic=True, mass=0.3)],
               oid=cid + "-hat", position=(0, 1.06, 0), scale=(0.55, 0.16, 0.55))


def character_effects(cid, spine_id):
    return [comp("FXRagdoll", animator=ref(cid), rigidbodies=[ref(spine_id)], detachableObjects=[ref(cid + "-hat")]),
            comp("FXCharacter", animator=ref(cid))]


def finish_explosion():
    """On the middle confetti burst, which comes on at the finish: a push and a camera shake."""
    return [comp("FXExplosion", explodeOnStart=True, radius=7, forceRange=[300, 600], upward=1),
            comp("CameraImpulseSource", amplitude=0.25, duration=0.5)]


def podium_ring():
    """A gold ring on top of the winner's podium."""
    return obj("Ring", [comp("LineRenderer", color=GOLD), comp("FXLineRendererCircle", radius=0.9, lineWidth=0.08,
                                                                vertexCount=48)], position=(0, 0.12, 0))

