"""Sounds and haptics of the common level setup's controls and pages.

make_levels.py asks this module what to add to each on-screen key, button
and page; returning nothing leaves the control silent.

Every key and button gets a UIButton next to its engine Button: the Button
keeps the click and its listeners (scripts' `press` and the keyboard's Touch
go through it), the UIButton only gives the press its light haptic and its
click sound. Sounds are AudioData resources under assets/resources/Audio/,
named in scene data by resource name.
"""

KEY_CLICK = "Audio/KeyClick"
CONFIRM_CLICK = "Audio/ConfirmKey"
PAGE_IN = "Audio/PageIn"
PAGE_OUT = "Audio/PageOut"
LIGHT_HAPTIC = "LightImpact"

# The key that sends the answer sounds like the menu buttons: both commit.
CONFIRM_METHODS = {"ConfirmKeyBoard"}


def comp(kind, enabled=True, **fields):
    entry = {"type": kind}
    if not enabled:
        entry["enabled"] = False
    if fields:
        entry["fields"] = fields
    return entry


def feedback(sound):
    return comp("UIButton", audioClick=sound, hapticType=LIGHT_HAPTIC)


def key_extras(name, method):
    """Extra components of an on-screen key (`method` is the Keyboard method it calls)."""
    return [feedback(CONFIRM_CLICK if method in CONFIRM_METHODS else KEY_CLICK)]


def button_extras(name):
    """Extra components of a menu or result-page button."""
    return [feedback(CONFIRM_CLICK)]


# The game page starts the race music as it comes in; the result pages sound
# the win or the loss.
PAGE_IN_SOUNDS = {"MenuPage": "Audio/MenuMusic", "GamePage": "Audio/RaceMusic", "SucceededPage": "Audio/Win", "FailedPage": "Audio/Failure"}


def page_fields(name):
    """Extra UIPage fields of a full-screen page (audioIn, audioOut...)."""
    return {"audioIn": PAGE_IN_SOUNDS.get(name, PAGE_IN), "audioOut": PAGE_OUT}
