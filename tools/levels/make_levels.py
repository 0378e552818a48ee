#!/usr/bin/env python3
"""Writes the common level setup and the twelve level scenes.

The common setup (assets/templates/LevelCommon.json) holds the canvas with
every page and panel, the on-screen keyboard, the level controller and the
cameras; each level scene (assets/scenes/levels/LevelNN.json) instances it and
adds its own course and characters. Run from the repository root:

    python3 tools/levels/make_levels.py
"""
import json
import math
import os

import extra_pages
import feedback
import figure
import landmarks
import overlays
import scenery
import standing
import themes
from scene_kit import WHITE, button, comp, image, label, listener, obj, page, rect, ref, stretch, text

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

INK = [0.12, 0.12, 0.16, 1]
BLACK = [0, 0, 0, 1]
KEY_FACE = [0, 0, 0, 0.9411765]


# A move out takes at least as long as a move in, so an out right after an in
# (both running, the later prevailing) still ends out.
def panel(name, oid, in_pos, out_pos, size, children, in_time=0.3, out_time=0.35, extra=(), tag=None,
          scale_in=(1, 1, 1), scale_out=(1, 1, 1), start_scale=None, content_text=None):
    fields = dict(inTime=in_time, outTime=out_time, inPos=list(in_pos), outPos=list(out_pos),
                  scaleInVal=list(scale_in), scaleOutVal=list(scale_out))
    if content_text is not None:
        fields["contentText"] = content_text
    # The alpha group lets the panel fade instead of sliding when motion is reduced.
    return obj(name, [rect(size), comp("TestUIPage", **fields), comp("AlphaGroup")] + list(extra), children, oid=oid,
               position=out_pos, tag=tag, scale=start_scale)


def answer_label(name, oid, width, height, answer_id, count_id, mask_id, y=0, caption=None, caption_colour=WHITE,
                 tappable=False, mask_shown=False):
    """A row showing one answer: mask bar behind the text, the letter count at the right."""
    left = -width / 2 + 20
    mark_id = count_id.replace("count", "mark")
    kids = [
        obj("Backdrop", [stretch(), image([1, 1, 1, 1], raycast=tappable), contrast(WHITE)]),
        # With high contrast a wrong verdict sweeps a lighter red, so the answer over it stays readable.
        obj("Mask", [rect((0, height - 16), (left, 0), pivot=(0, 0.5)), image([0, 1, 0, 1], raycast=False),
                     contrast([1, 0.6, 0.6, 1])], oid=mask_id, active=mask_shown),
        obj("Answer", [rect((width - 180, height), (left, 0), pivot=(0, 0.5)), text("", 52, INK, "Left"), contrast(BLACK)],
            oid=answer_id),
        obj("Count", [rect((120, height), (width / 2 - 80, 0)), text("0", 52, INK)], oid=count_id),
        # The verdict's tick or cross, beside the letter count or "X".
        obj("Mark", [rect((60, height), (width / 2 - 165, 0)), text("", 52, INK), contrast(BLACK)], oid=mark_id),
    ]
    if caption:
        kids.insert(1, label("Name", caption, 40, (-width / 2 - 110, 0), (200, height), caption_colour, "Right"))
    fields = dict(answerContentText=ref(answer_id), judgeText=ref(count_id), maskImg=ref(mask_id), markText=ref(mark_id))
    return kids, comp("UIAnswerLabel", **fields)


def contrast(colour):
    """The colour an image or label takes with high contrast on."""
    return comp("UIContrastColor", highContrastColor=colour)


# --- The on-screen keyboard ---

KEY_ROWS = ["QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"]
KEY_W, KEY_H, KEY_STEP = 96, 125, 104


KEY_PRESSED = [1, 0.5, 0.5, 1]
WRONG_NOTE = [0.62, 0.08, 0.1, 0.95]
TIP_H = 122


def key(name, caption, pos, size, method, oid, target_id):
    label_id = oid + "-label"
    face_id = oid + "-face"
    extras = feedback.key_extras(name, method)
    # The key shows it is held from the touch on; it types on release.
    for extra in extras:
        if extra["type"] == "UIButton":
            extra.setdefault("fields", {}).update(pressedImage=ref(face_id), pressedColor=KEY_PRESSED)
    return obj(name, [rect(size, pos), comp("Keyboard", targetText=ref(target_id), keyText=ref(label_id)),
                      comp("Button", onClick=[listener(oid, "Keyboard", method)])] + extras,
               [obj("Face", [stretch(), image(KEY_FACE), contrast(BLACK)], oid=face_id),
                obj("Label", [stretch(), text(caption, 56, WHITE)], oid=label_id)], oid=oid)


def keyboard_panel(target_id):
    keys = []
    ys = [-470, -610, -750]
    for row, letters in enumerate(KEY_ROWS):
        x0 = -(len(letters) - 1) * KEY_STEP / 2
        for i, letter in enumerate(letters):
            keys.append(key("Key " + letter, letter, (x0 + i * KEY_STEP, ys[row]), (KEY_W, KEY_H), "Touch",
                            "key-" + letter, target_id))
    keys.append(key("DeleteKey", "DEL", (-270, -880), (380, 110), "BackKeyBoard", "key-delete", target_id))
    keys.append(key("ConfirmKey", "OK", (230, -880), (460, 110), "ConfirmKeyBoard", "key-confirm", target_id))
    return obj("KeyboardPanel", [stretch()], keys, oid="keyboard")


# --- Pages ---

def menu_page():
    return page("MenuPage", "page-menu", [
        label("Title", "PLANK QUIZ", 130, (0, 420), (1000, 160)),
        label("Tagline", "ANSWER TO BUILD YOUR BRIDGE", 44, (0, 300), (1000, 70)),
        level_label((0, -130), 72),
        button("StartButton", "START", (0, -320), (560, 170), [1, 0.62, 0.16, 1],
               [listener("game-manager", "GameManager", "StartGame"), listener("page-menu", "UIPage", "Out")]),
        extra_pages.menu_options_button(),
        standing.level_map(),
    ], active=True, listeners_out=[listener("menu-cam", "SceneObject", "SetActive", False)])


def result_page(name, oid, title, buttons, title_extras=(), extras=()):
    """A level's end: the game page with its keyboard goes as this comes in."""
    # Above and below the podium, which the ceremony camera frames in the middle.
    heading = label("Title", title, 110, (0, 620), (1000, 150))
    heading["components"] += list(title_extras)
    shown = page(name, oid, [heading, level_label((0, 760))] + buttons, active=False,
                 listeners_in=[listener("page-game", "UIPage", "Out")])
    shown["components"] += list(extras)
    # The keys, the messages and the corner go first; the page fades in over the podium after them.
    shown["components"].append(comp("UIPageEntrance", covered=[ref("keyboard"), ref("game-corner"), ref("hud-area")],
                                    popTips=[ref("pop-notify"), ref("pop-general")]))
    return shown


def home_button(name, pos):
    """Back to the level's menu."""
    return button(name, "HOME", pos, (200, 170), [0.25, 0.45, 0.9, 1],
                  [listener("game-manager", "GameManager", "GoHome")], font=48)


def final_page():
    """After the twelfth level of a round: all twelve are celebrated, then the next round starts."""
    return page("FinalPage", "page-final", [
        label("Title", "ALL 12 LEVELS DONE!", 96, (0, 420), (1040, 150)),
        label("Praise", "YOU PLACED IN EVERY RACE", 52, (0, 260), (1000, 80)),
        level_label((0, 120), 60),
        button("NextRoundButton", "NEXT ROUND", (0, -320), (560, 170), [0.3, 0.8, 0.35, 1],
               [listener("game-manager", "GameManager", "NextGame")]),
    ], active=False, dim=0.6)


def prompt_text():
    """Up to two lines, then smaller until the longest prompt fits its panel."""
    shown = text("", 50, WHITE)
    shown["fields"].update(wrap=True, maxLines=2, shrinkToFit=True, minFontSize=26)
    return shown


def level_label(pos, size=60):
    """Shows "LEVEL n" (from the second round "ROUND r - LEVEL n") for the stored level each time it comes on."""
    shown = label("Level", "LEVEL 1", size, pos, (900, 90))
    shown["components"].append(comp("UILevelLabel"))
    return shown


def game_page():
    answer_kids, answer_comp = answer_label("InputPanel", "input", 980, 150, "input-answer", "input-count", "input-mask",
                                            tappable=True)
    # Under the answer while a wrong one is judged, where the tips were.
    answer_kids.append(obj("Correction", [rect((980, 110), (0, -140)), image(WRONG_NOTE, raycast=False)],
                           [obj("Label", [stretch(), text("", 52, WHITE), contrast(WHITE)], oid="correction-label")],
                           oid="correction", active=False))
    rivals = []
    judge_refs = []
    for i in range(4):
        rid = "rival-label-%d" % i
        kids, comp_ = answer_label("Rival %d" % (i + 1), rid, 720, 90, rid + "-answer", rid + "-count", rid + "-mask",
                                   caption=NAMES[i + 1], caption_colour=COLOURS[i + 1], mask_shown=True)
        rivals.append(obj("Rival %d" % (i + 1), [rect((720, 90), (90, 150 - i * 100)), comp_], kids, oid=rid))
        judge_refs.append(ref(rid))
    # The frame grows rightwards from its left edge, where the content's pivot
    # sits too; the content stands 50 above it (the tip bar puts it there), so
    # its pivot lies above its top edge and its 80 units fill the 90-unit frame.
    # The chips are TIP_H tall, 44 CSS pixels on the narrowest phones (a 390-pixel
    # wide screen shows the 1080-unit layout at 0.36 pixel a unit).
    tip_frame = obj("Frame", [rect((400, TIP_H + 8), (-200, 0), pivot=(0, 0.5)), image([1, 1, 1, 0.95]),
                              comp("ScrollView", content=ref("tip-content"), horizontal=True, vertical=False)],
                    [obj("Content", [rect((0, TIP_H), (0, 50), anchor_min=(0, 0.5), pivot=(0, (50 + TIP_H / 2) / TIP_H))],
                         oid="tip-content")])
    panels = [
        # In from the side, clear of the level label and the pause button above it.
        panel("TitlePanel", "title-panel", (0, 720, 0), (1300, 720, 0), (980, 240),
              [obj("Backdrop", [stretch(), image([1, 0.62, 0.16, 1], raycast=False)]),
               obj("Prompt", [rect((940, 220)), prompt_text(), contrast(BLACK)])]),
        # A tap on the answer brings the system keyboard back after a cancel or a lost focus.
        panel("InputPanel", "input", (0, 500, 0), (-1300, 500, 0), (980, 150), answer_kids,
              extra=[answer_comp, comp("Button", onClick=[listener("game-manager", "GameManager", "ReopenSystemKeyBoard")])],
              content_text=ref("input-answer")),
        panel("JudgePanel", "judge-panel", (0, 100, 0), (1300, 100, 0), (1000, 440),
              [obj("Backdrop", [stretch(), image([0, 0, 0, 0.55], raycast=False)])] + rivals),
        # Right under the answer field (its lower edge at 425).
        panel("TipBar", "tip-bar", (0, 356, 0), (0, 356, 0), (420, TIP_H + 18), [tip_frame], in_time=0.15, out_time=0.2,
              tag="TipUI", scale_out=(0, 0, 1), start_scale=(0, 0, 1)),
        # Diagnostic labels the level controller writes; kept clear, read by the runner's summary.
        obj("Diagnostics", [rect((300, 120), (-380, -400))], [
            label("KeyboardState", "", 22, (0, 40), (300, 30), [1, 1, 1, 0], oid="diag-state"),
            label("SystemRun", "", 22, (0, 10), (300, 30), [1, 1, 1, 0], oid="diag-run"),
            label("InIn", "", 22, (0, -20), (300, 30), [1, 1, 1, 0], oid="diag-inin")]),
    ]
    under, over = overlays.game_page_overlays()
    corner = [obj("Corner", [stretch()], [level_label((-290, 895), 44), extra_pages.pause_button()], oid="game-corner")]
    keyboard = keyboard_panel("input-answer")
    # The prompt, the answers and the tips hold to the top of the screen and
    # the keys to the bottom, the race in view between them on a tall phone.
    bands = [band("Top", 1, panels), band("Bottom", 0, [keyboard]),
             band("TopOver", 1, over + corner + [standing.progress_strip(), standing.guide()])]
    return page("GamePage", "page-game", [standing.totals_area()] + under + bands, active=False, dim=0,
                listeners_in=[listener("canvas", "RaceFeedback", "AnnounceLevel")]), judge_refs


def band(name, edge, children):
    """The reference area (1080 x 1920) held to the screen's top (edge 1) or bottom (edge 0)."""
    return obj(name, [rect((1080, 1920), anchor_min=(0.5, edge), pivot=(0.5, edge))], children)


def canvas():
    game, judge_refs = game_page()
    failed = result_page("FailedPage", "page-failed", "KNOCKED OUT!", [
        button("RestartButton", "TRY AGAIN", (0, -600), (560, 170), [0.9, 0.3, 0.3, 1],
               [listener("game-manager", "GameManager", "ReStartGame")]),
        home_button("FailedHomeButton", (0, -790)), standing.knock_out_reason()])
    # On a prize place the way on; off it, the level again at once, or the menu.
    advance = obj("AdvanceButtons", [stretch()], [
        button("NextButton", "NEXT LEVEL", (0, -560), (560, 170), [0.3, 0.8, 0.35, 1],
               [listener("game-manager", "GameManager", "AdvanceLevel")]),
        button("RestartButton", "PLAY AGAIN", (0, -760), (560, 150), [1, 0.62, 0.16, 1],
               [listener("game-manager", "GameManager", "ReStartGame")], font=48)], oid="advance-buttons")
    retry = obj("RetryButtons", [stretch()], [
        button("TryAgainButton", "TRY AGAIN", (-110, -600), (560, 170), [0.9, 0.3, 0.3, 1],
               [listener("game-manager", "GameManager", "ReStartGame")]),
        home_button("HomeButton", (300, -600))], oid="retry-buttons", active=False)
    succeeded = result_page("SucceededPage", "page-succeeded", "YOU WIN!", title_extras=[comp("UIPlaceLabel")],
                            buttons=[advance, retry],
                            extras=[comp("UIResultButtons", advanceButtons=ref("advance-buttons"),
                                         retryButtons=ref("retry-buttons"))])
    standing.record_on_finish(succeeded)
    ui_manager = comp("UIManager", goMaskImgTime=0.6, titleUI=ref("title-panel"), inputObjUI=ref("input"),
                      keybordUI=None, judgeAnswerUI=ref("judge-panel"), tipUI=ref("tip-bar"),
                      tipContentTextPrefab="TipEntry", commaSymbolPrefab="TipComma", tipContentText=ref("tip-content"),
                      judgeAnswerList=judge_refs, correctionNote=ref("correction"), correctionText=ref("correction-label"))
    ui_game = comp("UIGame", pageMenu=ref("page-menu"), pageGame=ref("page-game"), pageFailed=ref("page-failed"),
                   pageSucceeded=ref("page-succeeded"), pageFinal=ref("page-final"), **overlays.ui_game_fields(),
                   **extra_pages.ui_game_fields())
    # Expand: the whole 1080 x 1920 layout stays on any screen, phone, tablet or desktop window.
    screen_fit = comp("UIScreenFit", onScreenKeys=ref("keyboard"), turnPage=ref("page-turn"))
    return obj("Canvas", [comp("Canvas", referenceResolution=[1080, 1920], scaleMode="Expand"), comp("UIRect"), ui_game,
                          ui_manager, screen_fit, comp("UITextScaler")]
               + overlays.canvas_components() + extra_pages.canvas_components() + standing.canvas_components(),
               [overlays.touch_catcher(), game, menu_page(), failed, succeeded, final_page(), extra_pages.pause_page(),
                extra_pages.no_questions_page(), extra_pages.options_page(), extra_pages.turn_page(),
                overlays.click_circle()], oid="canvas")


def game_manager():
    return obj("GameManager", [comp("GameManager", titleText=ref("title-panel"), invokeConfirmMethod=ref("key-confirm"),
                                    getKeyboardState=ref("diag-state"), checkSystemRun=ref("diag-run"),
                                    isInIn=ref("diag-inin"), isAi=True, changeTarget=ref("light")),
                       comp("RacerPalette", standardColors=COLOURS, safeColors=SAFE_COLOURS)], oid="game-manager")


def common():
    return {"object": obj("Level Common", [], [
        game_manager(),
        obj("Main Camera", [comp("Camera", fieldOfView=50)], tag="MainCamera", position=(0, 12, -14)),
        obj("Directional Light", [comp("Light")], oid="light"),
        # Shows the start, its arch and the horizon behind the menu; off once the menu goes.
        obj("Menu Camera", [comp("VirtualCamera", priority=20, fieldOfView=55)], oid="menu-cam", position=(0, 7, -17),
            rotation=(15, 0, 0)),
        canvas(),
    ])}


def tip_templates():
    entry = {"object": obj("TipEntry", [
        comp("UIRect", anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[1, 0.5], anchoredPosition=[0, 0], sizeDelta=[0, TIP_H]),
        text("", 56, INK, auto=True, raycast=True), comp("Button")])}
    comma = {"object": obj("TipComma", [
        comp("UIRect", anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[1, 0.5], anchoredPosition=[0, 0], sizeDelta=[0, TIP_H]),
        text(",", 56, INK, auto=True)])}
    return entry, comma


# --- Courses ---

STEP = 1.2          # between neighbouring planks on a straight track
GAP = 3.0           # platform between the end of one part and the next part's entry
LANE = 3.0          # between neighbouring tracks of a part
COLOURS = [[0.2, 0.55, 1, 1], [1, 0.35, 0.3, 1], [0.3, 0.85, 0.35, 1], [1, 0.8, 0.2, 1], [0.75, 0.4, 1, 1]]
NAMES = ["YOU", "MAX", "LUNA", "KAI", "ZOE"]
# The colour-blind-safe set, in the same order and hue families: lightness
# steps of 10 L* or more apart, also as red- and green-blind eyes see them.
SAFE_COLOURS = [[0.3, 0.64, 0.82, 1], [0.58, 0.26, 0, 1], [0.5, 0.81, 0.73, 1], [0.95, 0.92, 0.41, 1],
                [0.64, 0.38, 0.52, 1]]


# Where lanes cross (a part's `lanes`: track t leads on to the next part's
# tracks t to t + lanes - 1). Through the opening the rivals starting on the
# outer lanes (0 and 3) may move over to the lane beside them (1 and 4) and
# race its rival there; the player's middle lane stays its own.
PAIRS = [2, 1, 1, 2, 1]
# Onto the shared road: the left pair's inner lane may lead into the player's.
JOIN_PLAYER = [2, 2, 1, 2, 1]
# Onto the closer lanes: the player's lane may lead into the right pair's.
JOIN_RIGHT = [1, 1, 2, 1, 1]
CLOSE_LANE = 2.0    # between the tracks of the closer lanes (still too far apart to touch)
RADIUS = 3.0        # of every circular track (GameManager.radius)
ARC_STEP = 18.0     # degrees between neighbouring planks on a circle
RING_LANE = 2 * RADIUS + LANE   # between neighbouring circular tracks: their rings stay a lane apart


def course_shape(index):
    """The parts of a level, in running order. The player keeps a lane of its
    own through the opening parts (four of them, made of wider ones from the
    fifth level), where the rivals of the outer lanes may cross over and race
    each other, so a player who answers well has drawn ahead before it
    shares the road (the whole way in the first two levels). From the third
    level the road is shared, one rival lane at a time: the left pair's
    inner lane may lead into the player's, and from the sixth the player's
    lane may lead on into the right pair's, over lanes drawn closer
    together. A rival that overtakes the player has the larger total and
    wins, so the player meets the rivals of a single lane, which race each
    other too and are often reset, never all four at once. Each level brings
    a shape the one before did not have (the shared road from level 3, a
    half ring per lane from 4, a long middle part from 5, the closer lanes
    from 6, full climbing rings from 9), and later levels run longer. Every
    course ends on a wide home straight whose lanes run on alone to the
    finish."""
    own = 4 - index // 4
    parts = [dict(tracks=5, slots=9 + (index + k) % 3, lanes=PAIRS) for k in range(own)]
    middle = [dict(tracks=5, slots=11), dict(tracks=5, slots=12), dict(tracks=5, slots=10)]
    for p in range(index // 4):
        parts.append(dict(middle[(index + p) % len(middle)], lanes=PAIRS))
    if index >= 2:
        parts[-1]["lanes"] = JOIN_PLAYER
        parts += [dict(tracks=5, slots=9, lanes=1), dict(tracks=5, slots=8 + index % 2, lanes=1)]
    if index >= 3:
        # A ring of its own for every lane, far enough apart not to touch.
        arc = 360.0 if index >= 8 else 180.0
        parts.append(dict(tracks=5, slots=int(arc / ARC_STEP), circle=arc, lanes=1))
    if index >= 5:
        parts += [dict(tracks=5, slots=8 + index % 3, lanes=JOIN_RIGHT, spacing=CLOSE_LANE),
                  dict(tracks=5, slots=8, lanes=1, spacing=CLOSE_LANE)]
    # The home straight: wide again, then a lane of one's own to the finish.
    parts += [dict(tracks=5, slots=6 + index // 3, lanes=1), dict(tracks=5, slots=6 + index // 2)]
    return parts


def lane_spacing(part):
    """Between neighbouring tracks of a part."""
    return RING_LANE if part.get("circle") else part.get("spacing", LANE)


def circle_rise(index):
    """Height gained from one plank to the next on the level's circular tracks."""
    return 0.12 if index >= 8 else 0.0


GUIDE = [1, 1, 1, 0.4]


def circle_guide(slots, rise):
    """Two faint lines along the inner and outer edges of a circular track's
    planks-to-be, in the holder's space, so the way round shows before any
    plank is lit. Lit planks cover them."""
    step = ARC_STEP * 3.14 / 180      # as the course lays its circle planks
    overhang = 0.6 / RADIUS           # half a plank's length past the first and the last
    first, last = -overhang, (slots - 1) * step + overhang
    count = max(2, int((last - first) / 0.05) + 1)
    lines = []
    for k, edge in enumerate((RADIUS - 0.55, RADIUS + 0.55)):
        points = []
        for i in range(count):
            theta = first + (last - first) * i / (count - 1)
            points.append([round(-RADIUS + edge * math.cos(theta), 4), round(rise * theta / step, 4),
                           round(edge * math.sin(theta), 4)])
        lines.append(obj("Guide %d" % k, [comp("LineRenderer", useWorldSpace=False, widthMultiplier=0.09, color=GUIDE,
                                               positions=points)]))
    # Beside the holder, at its place: the holder holds nothing but planks.
    return obj("Guide", [], lines, position=(0, 0, STEP))


def track(name, oid, position, circle=None, slots=0, rise=0.0):
    children = [obj("Entry", [], position=(0, 0, 0)), obj("Holder", [], position=(0, 0, STEP))]
    if not circle:
        # A low rail under the places shows the way before any plank is lit.
        length = STEP * (slots + 1)
        children.append(obj("Rail", [comp("MeshRenderer", mesh="Box", sharedMaterial="Materials/Rail")],
                            position=(0, -0.35, length / 2), scale=(1.2, 0.3, length)))
    components = []
    if circle:
        # The circle starts one step ahead of the entry and sweeps round its
        # centre, one radius to the left. Only the centre's local position is
        # read, as a point of the holder's space; it stays out of the holder,
        # which holds nothing but planks.
        children.append(obj("Centre", [], oid=oid + "-centre", position=(-RADIUS, 0, 0)))
        children.append(circle_guide(slots, rise))
        components = [comp("TrackInVironment", circleCenterPos=ref(oid + "-centre"), totalAngle=circle,
                           angleInterval=ARC_STEP)]
    return obj(name, components, children, oid=oid, position=position)


def part_end(part, start, rise):
    """Where a part's last plank leaves the course: the next part starts a gap beyond."""
    x, y, z = start
    if not part.get("circle"):
        return x, y, z + STEP * (part["slots"] + 1) + GAP
    last = (part["slots"] - 1) * ARC_STEP * 3.14 / 180
    end_x = x - RADIUS + RADIUS * math.cos(last)
    end_z = z + STEP + RADIUS * math.sin(last)
    return end_x, y + rise * (part["slots"] - 1), max(end_z, z + STEP) + GAP + STEP


def character(i, track_id, start, is_player):
    cid = "player" if is_player else "rival-%d" % (i - 1)
    name = "Player" if is_player else "Rival %d" % i
    colour = COLOURS[i]
    spine = figure.spine(cid, "Materials/Character%d" % i, overlays.hat(cid))
    label = obj("Name", [comp("TextMesh", text=NAMES[i], color=colour, characterSize=0.5), comp("LookAtCamera"),
                         comp("NameOnScreen")], oid=cid + "-name", position=(0, 2.6, 0))
    carry = obj("CarryPoint", [], oid=cid + "-carry", position=(0, 1.6, -0.6))
    # A small flag in the character's colour flies on a pole above its name.
    flag = obj("Flag", [], [
        obj("Pole", [comp("MeshRenderer", mesh="Box", sharedMaterial="Materials/Hat")], position=(-0.2, 0.3, 0),
            scale=(0.05, 0.6, 0.05)),
        obj("Cloth", [comp("MeshRenderer", mesh="Box", sharedMaterial="Materials/Character%d" % i)],
            position=(0.02, 0.48, 0), scale=(0.42, 0.26, 0.03))], oid=cid + "-flag", position=(0, 2.95, 0))
    holder = ref(track_id, "Holder")
    if is_player:
        controller = comp("PlayerController", moveSpeed=0.22, walkSpeed=0.8, delayMoveTime=0.5,
                          playerBridgeStartPos=holder, playerCarryBridgePos=ref(carry["id"]),
                          playerName=ref(label["id"]), playerSpine=ref(spine["id"]),
                          playerNationalFlag=ref(flag["id"]))
        track_colour = comp("PlayerTrack", playerBridgeColor=colour)
    else:
        controller = comp("EnemyController", moveSpeed=0.24 + 0.02 * i, walkSpeed=0.9, enemyBridgeStartPos=holder,
                          enemyCarryBridgePos=ref(carry["id"]), enemyOriginStartPos=ref(track_id, "Entry"),
                          enemyOriginBridgeStartPos=holder, enemyName=ref(label["id"]), lastPartTrackIndex=start,
                          enemySpine=ref(spine["id"]), enemyNationalFlag=ref(flag["id"]))
        track_colour = comp("EnemyTrack", enemyBridgeColor=colour)
    if is_player:
        controller["fields"]["lastPartTrackIndex"] = start
    # A trigger box on a kinematic body: characters that meet contest their planks.
    contact = [comp("BoxVolume", isTrigger=True, center=[0, 0.9, 0], size=[0.9, 1.8, 0.9]),
               comp("Body", isKinematic=True), comp("PlayerCollider" if is_player else "EnemyCollider")]
    effects = overlays.character_effects(cid, spine["id"])
    return obj(name, [controller, track_colour, comp("Animator", controller="Anim/Character"), figure.rig(cid)]
               + contact + effects, [spine, label, flag, carry], oid=cid, tag="Player" if is_player else "Enemy")


def level(index):
    shape = course_shape(index)
    parts, part_records, counts = [], [], []
    at = (0.0, 0.0, 0.0)
    first_tracks = []
    decks = []
    for p, part in enumerate(shape):
        tracks = part["tracks"]
        ids = []
        lane_objects = []
        for t in range(tracks):
            tid = "track-%d-%d" % (p, t)
            ids.append(tid)
            x = at[0] + (t - (tracks - 1) / 2) * lane_spacing(part)
            lane_objects.append(track("Track %d" % t, tid, (x, at[1], at[2]), part.get("circle"), part["slots"],
                                      circle_rise(index)))
        if p == 0:
            # The start area, behind the first part's entries.
            decks.append(scenery.deck("Start Area", (at[0], at[1], -0.9), tracks * LANE + 1, 3))
        parts.append(obj("Part %d" % p, [], lane_objects))
        record = {"partWithTarcks": [ref(tid) for tid in ids]}
        if part.get("circle"):
            record["circleRoad"] = True
        if part.get("lanes"):
            # Track t leads on to the next part's tracks t to t + lanes - 1
            # (lanes: one count for every track, or a list with one per track).
            lanes = part["lanes"] if isinstance(part["lanes"], list) else [part["lanes"]] * tracks
            record["separateRoad"] = True
            record["assignTrancksCount"] = [{"currentAssignTracksArr": [ref("track-%d-%d" % (p + 1, t + k))
                                                                        for k in range(lanes[t])]}
                                            for t in range(tracks)]
        part_records.append(record)
        counts.append(part["slots"])
        if p == 0:
            first_tracks = ids
        end = part_end(part, at, circle_rise(index))
        if not part.get("circle") and p + 1 < len(shape):
            wide = max(tracks * lane_spacing(part), shape[p + 1]["tracks"] * lane_spacing(shape[p + 1])) + 1
            decks.append(scenery.deck("Platform %d" % p, (end[0], end[1], end[2] - GAP / 2), wide, GAP))
        at = end
    z = at[2]
    # Every character starts on its own lane of the first part, the player in the middle.
    starts = [2, 0, 1, 3, 4]
    characters = []
    for i, lane in enumerate(starts):
        characters.append((first_tracks[lane], character(i, first_tracks[lane], lane, i == 0)))
    for p, part in enumerate(parts):
        if p == 0:
            for t, lane in enumerate(part["children"]):
                lane["children"] += [c for (tid, c) in characters if tid == lane["id"]]
    finish_z = z + 2
    finish_x, finish_y = at[0], at[1]
    places = [(0, 1.0), (-2.2, 0.6), (2.2, 0.3)]
    prizes = [obj("Prize %d" % (k + 1), [], scenery.podium_step(k, h - scenery.DECK_TOP)
                  + ([overlays.podium_ring()] if k == 0 else []),
                  oid="prize-%d" % k, position=(finish_x + x, finish_y + h, finish_z))
              for k, (x, h) in enumerate(places)]
    decks.append(scenery.deck("Finish Area", (finish_x, finish_y, finish_z - 1), 8, 6))
    # Switched on at the finish: each burst throws its confetti once, then
    # keeps a light fall going.
    confetti = obj("Confetti", [], [obj("Burst %d" % k, [
        comp("ParticleSystem", burst=120, rate=25, seed=k + 1, coneAngle=40, speedMin=4, speedMax=8),
        comp("FXUtils", particleSystems=[ref("burst-%d" % k)], enableRotation=True, rotationSpeed=[0, 40, 0])]
        + (overlays.finish_explosion() if k == 1 else []),
        oid="burst-%d" % k, active=False, position=(finish_x + k * 2 - 2, finish_y + 3, finish_z)) for k in range(3)],
        oid="confetti")
    cameras = obj("Cameras", [comp("CameraManager", main=ref("common", "Main Camera"), curVCamName="Race",
                                   vcams=[{"name": "Race", "cam": ref("race-cam")},
                                          {"name": "Ceremony", "cam": ref("ceremony-cam")}])], [
        obj("CameraFollow", [comp("CameraCubeFollowPlayer", followTarget=ref("player"))], oid="camera-follow",
            position=(0, 0, 0)),
        # Pulled back on a narrow screen until the racers near the player all fit across it.
        obj("Race Camera", [comp("VirtualCamera", follow=ref("camera-follow"), lookAt=ref("camera-follow"),
                                 followOffset=[0, 11, -13]), comp("CameraFitRacers")], oid="race-cam"),
        obj("Ceremony Camera", [comp("VirtualCamera", lookAt=ref("prize-0"))], oid="ceremony-cam", active=False,
            position=(finish_x, finish_y + 4.5, finish_z - 12)),
    ])
    game_fields = {
        "player": ref("player"), "enemyList": [ref("rival-%d" % i) for i in range(4)],
        "bridgePrefab": "Bridge", "bridgeInterval": [0, 0, STEP], "carryBridgeInterval": [0, 0.22, 0],
        "carryBridgeScaleBack": [0.6, 0.6, 0.6], "bridgeDownSpeed": 0.3, "tForce": 400,
        "partBridgeCountToDestination": counts, "partWithLevelList": part_records,
        "tempBridgeParentEnv": ref("fallen"), "confettiArr": ref("confetti"),
        "acceptPrizeList": [ref("prize-%d" % k) for k in range(3)], "vCam": ref("race-cam"),
        "vCam2": ref("ceremony-cam"), "cameraFollowCubeObj": ref("camera-follow"), "isAi": True,
        "radius": RADIUS, "bridgeCircleInterval": [1, circle_rise(index), 1],
    }
    theme = themes.THEME_OF_LEVEL[index]
    themes.dress(decks, theme)
    overrides = [{"path": "GameManager", "component": "GameManager", "fields": game_fields}, themes.sun_override(theme)]
    return {"objects": [
        {"id": "common", "template": "LevelCommon", "overrides": overrides},
        obj("Course", [], parts + decks + prizes + landmarks.around(decks, theme)),
        scenery.sea(),
        confetti,
        obj("Fallen Planks", [], oid="fallen"),
        cameras,
        themes.environment(theme),
    ]}


def plank_template():
    return {"object": obj("Bridge", [comp("Bridge", delayChangeColorTime=0.2, delayFlyTime=0.25,
                                          bridgeColor=[1, 1, 1, 1], outsideColor=[0.55, 0.35, 0.2, 1],
                                          bridgeObj=ref("body"), destinationObj=ref("walk"), textLetter=ref("letter"))], [
        # A two-part board: a wooden frame (outside) round a top in the builder's colour (inside).
        # The collision box starts switched off: a knock-off switches it on, so the fallen plank lands.
        obj("Body", [{"type": "BoxVolume", "enabled": False, "fields": {"size": [1.0, 0.2, 1.1]}}], [
            obj("Outside", [comp("MeshRenderer", mesh="Box", sharedMaterial="Materials/Plank")], scale=(1.0, 0.2, 1.1)),
            obj("Inside", [comp("MeshRenderer", mesh="Box", sharedMaterial="Materials/Plank")], position=(0, 0.08, 0),
                scale=(0.82, 0.06, 0.9)),
        ], oid="body"),
        obj("Walk", [], oid="walk", position=(0, 0.1, 0)),
        # Lying on the plank, read from behind the runner.
        obj("Letter", [comp("TextMesh", text="", color=[0, 0, 0, 1], characterSize=0.6)], oid="letter",
            position=(0, 0.125, 0), rotation=(90, 0, 0)),
    ], tag="WoodBridge")}


def write(relative, data):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    write("assets/templates/LevelCommon.json", common())
    entry, comma = tip_templates()
    write("assets/templates/TipEntry.json", entry)
    write("assets/templates/TipComma.json", comma)
    write("assets/templates/Bridge.json", plank_template())
    write("assets/templates/PopTipItem.json", overlays.pop_tip_item_template())
    write("assets/templates/HudItem.json", overlays.hud_item_template())
    write("assets/templates/GuideTipItem.json", standing.guide_tip_template())
    for relative, material in {**figure.MATERIALS, **scenery.MATERIALS, **themes.materials()}.items():
        write("assets/resources/" + relative, material)
    for i, colour in enumerate(COLOURS):
        write("assets/resources/Materials/Character%d.json" % i, {"type": "Material", "fields": {"color": colour}})
    write("assets/resources/Materials/Rail.json", {"type": "Material", "fields": {"color": [0.45, 0.36, 0.3, 1]}})
    write("assets/resources/Materials/Plank.json", {"type": "Material", "fields": {"color": [1, 1, 1, 1]}})
    scenes = []
    for i in range(12):
        name = "levels/Level%02d.json" % (i + 1)
        write("assets/scenes/" + name, level(i))
        scenes.append(name)
    write("assets/scenes/build.json", {"scenes": scenes})


if __name__ == "__main__":
    main()
