"""The pages a player expects around the race: options (music and effects
volume, haptics, the rivals' difficulty) reached from the menu and the pause page, and the pause page
reached from the game page's pause button (PauseControl on the canvas stops
the game's time while it shows). GameOptions on the canvas keeps
the options between runs and applies them as the level starts.
"""
from scene_kit import button, comp, image, label, listener, obj, page, rect, ref

ORANGE = [1, 0.62, 0.16, 1]
TRACK = [1, 1, 1, 0.25]
GREEN = [0.3, 0.8, 0.35, 1]


def slider(name, oid, y):
    fill, handle = oid + "-fill", oid + "-handle"
    return obj(name, [rect((520, 56), (150, y)), image(TRACK),
                      comp("Slider", value=1, fillRect=ref(fill), handleRect=ref(handle))], [
        obj("Fill", [rect((0, 0), anchor_min=(0, 0), anchor_max=(1, 1)), image(ORANGE, raycast=False)], oid=fill),
        obj("Handle", [rect((84, 84)), image([1, 1, 1, 1], raycast=False)], oid=handle),
    ], oid=oid)


def blocking(name, oid, children, card=(940, 1150)):
    """A page over the game that takes every touch on its dim backdrop, its controls on a card."""
    return page(name, oid, [obj("Blocker", [rect((0, 0), anchor_min=(0, 0), anchor_max=(1, 1)),
                                            image([0, 0, 0, 0.6], raycast=True, sprite="")]),
                            obj("Card", [rect(card, (0, 60)), image([0.1, 0.13, 0.22, 0.96], raycast=False)])] + children,
                active=False, dim=0)


def options_page():
    haptics = obj("HapticsSwitch", [rect((260, 110), (150, -90)), image(GREEN), comp("UIButtonSwitch", hapticType="LightImpact",
                                                                                     audioClick="Audio/ConfirmKey")],
                  [label("Label", "ON", 56, box=(260, 110), oid="haptics-label")], oid="haptics-switch")
    return blocking("OptionsPage", "page-options", [
        label("Title", "OPTIONS", 110, (0, 520), (1000, 150)),
        label("Music", "MUSIC", 56, (-300, 250), (300, 80)),
        slider("MusicSlider", "music-slider", 250),
        label("Effects", "EFFECTS", 56, (-300, 80), (300, 80)),
        slider("EffectsSlider", "effects-slider", 80),
        label("Haptics", "HAPTICS", 56, (-300, -90), (300, 80)),
        haptics,
        label("Difficulty", "RIVALS", 56, (-300, -240), (300, 80)),
    ] + difficulty_buttons(-240) + [
        button("BackButton", "BACK", (0, -420), (520, 150), ORANGE, [listener("page-options", "UIPage", "Out")]),
    ])


DIFFICULTIES = [("Easy", "EASY"), ("Normal", "NORMAL"), ("Hard", "HARD")]


def difficulty_buttons(y):
    """How often the rivals answer right: three buttons, the chosen one lit by GameOptions."""
    return [button("Difficulty%sButton" % name, caption, (-10 + k * 180, y), (170, 90), TRACK,
                   [listener("canvas", "GameOptions", "SetDifficulty" + name)], oid="difficulty-" + name.lower(), font=36)
            for k, (name, caption) in enumerate(DIFFICULTIES)]


def pause_page():
    return blocking("PausePage", "page-pause", card=(760, 760), children=[
        label("Title", "PAUSED", 110, (0, 320), (1000, 150)),
        button("ResumeButton", "RESUME", (0, 40), (560, 170), GREEN,
               [listener("canvas", "PauseControl", "Resume")]),
        button("PauseOptionsButton", "OPTIONS", (0, -180), (560, 150), ORANGE, [listener("page-options", "UIPage", "In")]),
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
                 hapticsSwitch=ref("haptics-switch"), hapticsLabel=ref("haptics-label"),
                 easyButton=ref("difficulty-easy"), normalButton=ref("difficulty-normal"),
                 hardButton=ref("difficulty-hard"), chosenColor=GREEN, otherColor=TRACK)]


def ui_game_fields():
    return {"pageOptions": ref("page-options"), "pagePause": ref("page-pause")}
