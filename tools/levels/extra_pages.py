"""The pages a player expects around the race: options (music and effects
volume, haptics; text size, reduced motion, colour-blind colours, high
contrast; the rivals' difficulty) reached from the menu and the pause page, the pause page
reached from the game page's pause button (PauseControl on the canvas stops
the game's time while it shows), and the page that says the bank is used up.
GameOptions on the canvas keeps the options between runs and applies them as
the level starts. The pages shown while the game is paused wait on real time.
"""
from scene_kit import WHITE, button, comp, image, label, listener, obj, page, rect, ref

ORANGE = [1, 0.62, 0.16, 1]
TRACK = [1, 1, 1, 0.25]
GREEN = [0.3, 0.8, 0.35, 1]
BLUE = [0.25, 0.45, 0.9, 1]
GREY = [0.45, 0.47, 0.52, 1]
# A switch that is off: darker than the green of on, so the two differ without colour too.
SWITCH_OFF = [0.3, 0.31, 0.36, 1]


def slider(name, oid, y):
    fill, handle = oid + "-fill", oid + "-handle"
    return obj(name, [rect((520, 56), (150, y)), image(TRACK),
                      comp("Slider", value=1, fillRect=ref(fill), handleRect=ref(handle))], [
        obj("Fill", [rect((0, 0), anchor_min=(0, 0), anchor_max=(1, 1)), image(ORANGE, raycast=False)], oid=fill),
        obj("Handle", [rect((84, 84)), image([1, 1, 1, 1], raycast=False)], oid=handle),
    ], oid=oid)


def blocking(name, oid, children, card=(940, 1150), card_y=60, real_time=False):
    """A page over the game that takes every touch on its dim backdrop, its controls on a card."""
    return page(name, oid, [obj("Blocker", [rect((0, 0), anchor_min=(0, 0), anchor_max=(1, 1)),
                                            image([0, 0, 0, 0.6], raycast=True, sprite="")]),
                            obj("Card", [rect(card, (0, card_y)), image([0.1, 0.13, 0.22, 0.96], raycast=False)])]
                + children,
                active=False, dim=0, real_time=real_time)


# The rows that make the game playable by more people, under the haptics row:
# (caption, switch object name, id prefix); text size is a button that steps.
ACCESS_ROWS = [("REDUCE MOTION", "MotionSwitch", "motion"), ("COLOUR-BLIND", "PaletteSwitch", "palette"),
               ("HIGH CONTRAST", "ContrastSwitch", "contrast")]
ACCESS_TOP, ACCESS_STEP = -220, 130
# The rivals' difficulty row, under the rows above.
DIFFICULTY_Y = ACCESS_TOP - 4 * ACCESS_STEP


def switch(name, oid, size, pos, caption, font):
    """An on/off switch: green with its knob at the right when on, grey with it at the left when off."""
    w, h = size
    knob = h - 20
    look = comp("UISwitchLook", knob=ref(oid + "-knob"), caption=ref(oid + "-label"), onColor=GREEN,
                offColor=SWITCH_OFF, knobTravel=w / 2 - 10 - knob / 2, captionTravel=knob / 2 + 5)
    return obj(name, [rect(size, pos), image(SWITCH_OFF),
                      comp("UIButtonSwitch", hapticType="LightImpact", audioClick="Audio/ConfirmKey"), look],
               [label("Label", caption, font, box=(w - knob - 10, h), oid=oid + "-label"),
                obj("Knob", [rect((knob, knob), (-(w / 2 - 10 - knob / 2), 0)), image(WHITE, raycast=False, sprite="Circle")],
                    oid=oid + "-knob")], oid=oid + "-switch")


def access_rows():
    rows = [label("TextSize", "TEXT SIZE", 48, (-180, ACCESS_TOP), (520, 90), align="Left"),
            obj("TextSizeButton", [rect((240, 100), (300, ACCESS_TOP)), image(ORANGE),
                                   comp("Button", onClick=[listener("canvas", "GameOptions", "NextTextScale")]),
                                   comp("UIButton", hapticType="LightImpact", audioClick="Audio/ConfirmKey")],
                [label("Label", "100%", 48, box=(240, 100), oid="text-size-label")])]
    for i, (caption, name, oid) in enumerate(ACCESS_ROWS):
        y = ACCESS_TOP - (i + 1) * ACCESS_STEP
        rows.append(label(name.replace("Switch", "Caption"), caption, 48, (-180, y), (520, 90), align="Left"))
        rows.append(switch(name, oid, (240, 100), (300, y), "OFF", 48))
    return rows


def access_fields():
    fields = {"textSizeLabel": ref("text-size-label")}
    for _, _, oid in ACCESS_ROWS:
        fields[oid + "Switch"] = ref(oid + "-switch")
        fields[oid + "Label"] = ref(oid + "-label")
    return fields


def options_page():
    haptics = switch("HapticsSwitch", "haptics", (260, 110), (150, -90), "ON", 56)
    return blocking("OptionsPage", "page-options", card=(940, 1780), card_y=-60, children=[
        label("Title", "OPTIONS", 110, (0, 520), (1000, 150)),
        label("Music", "MUSIC", 56, (-300, 250), (300, 80)),
        slider("MusicSlider", "music-slider", 250),
        label("Effects", "EFFECTS", 56, (-300, 80), (300, 80)),
        slider("EffectsSlider", "effects-slider", 80),
        label("Haptics", "HAPTICS", 56, (-300, -90), (300, 80)),
        haptics,
    ] + access_rows() + [
        label("Difficulty", "RIVALS", 48, (-180, DIFFICULTY_Y), (520, 90), align="Left"),
    ] + difficulty_buttons(DIFFICULTY_Y) + [
        button("BackButton", "BACK", (0, -870), (520, 150), ORANGE, [listener("page-options", "UIPage", "Out")]),
    ], real_time=True)


def restart_and_home(prefix, y):
    """Restart plays the level again at once; home reloads it onto its menu."""
    return [button(prefix + "RestartButton", "RESTART", (0, y), (560, 150), BLUE,
                   [listener("game-manager", "GameManager", "ReStartGame")]),
            button(prefix + "HomeButton", "HOME", (0, y - 180), (560, 150), GREY,
                   [listener("game-manager", "GameManager", "GoHome")])]


DIFFICULTIES = [("Easy", "EASY"), ("Normal", "NORMAL"), ("Hard", "HARD")]


def difficulty_buttons(y):
    """How often the rivals answer right: three buttons, the chosen one lit by GameOptions."""
    return [button("Difficulty%sButton" % name, caption, (-10 + k * 180, y), (170, 90), TRACK,
                   [listener("canvas", "GameOptions", "SetDifficulty" + name)], oid="difficulty-" + name.lower(), font=36)
            for k, (name, caption) in enumerate(DIFFICULTIES)]


def pause_page():
    return blocking("PausePage", "page-pause", card=(760, 1120), real_time=True, children=[
        label("Title", "PAUSED", 110, (0, 490), (1000, 150)),
        button("ResumeButton", "RESUME", (0, 270), (560, 170), GREEN,
               [listener("canvas", "PauseControl", "Resume")]),
        button("PauseOptionsButton", "OPTIONS", (0, 80), (560, 150), ORANGE, [listener("page-options", "UIPage", "In")]),
    ] + restart_and_home("Pause", -100))


def no_questions_page():
    """Every prompt of the bank has been answered: nothing is left to wait for."""
    return blocking("NoQuestionsPage", "page-no-questions", card=(820, 760), children=[
        label("Title", "NO MORE QUESTIONS", 72, (0, 300), (800, 120)),
        label("Hint", "EVERY PROMPT HAS BEEN ANSWERED", 36, (0, 200), (800, 60)),
    ] + restart_and_home("NoQuestions", 20))


def turn_page():
    """Over everything on a phone held sideways, too short for the layout."""
    return blocking("TurnPage", "page-turn", card=(900, 700), real_time=True, children=[
        label("Title", "TURN YOUR PHONE", 100, (0, 160), (860, 150)),
        label("Hint", "THE GAME PLAYS UPRIGHT", 52, (0, -20), (860, 90)),
    ])


def pause_button():
    """On the game page, top right: stops the game's time and shows the pause page."""
    return button("PauseButton", "II", (455, 895), (120, 100), [0, 0, 0, 0.6],
                  [listener("canvas", "PauseControl", "Pause")],
                  font=52)


def menu_options_button():
    return button("OptionsButton", "OPTIONS", (0, -540), (440, 130), [0.25, 0.45, 0.9, 1],
                  [listener("page-options", "UIPage", "In")], font=48)


def canvas_components():
    return [comp("PauseControl", pausePage=ref("page-pause")),
            comp("GameOptions", musicSlider=ref("music-slider"), effectsSlider=ref("effects-slider"),
                 hapticsSwitch=ref("haptics-switch"), hapticsLabel=ref("haptics-label"), **access_fields(),
                 easyButton=ref("difficulty-easy"), normalButton=ref("difficulty-normal"),
                 hardButton=ref("difficulty-hard"), chosenColor=GREEN, otherColor=TRACK)]


def ui_game_fields():
    return {"pageOptions": ref("page-options"), "pagePause": ref("page-pause"),
            "pageNoQuestions": ref("page-no-questions")}
