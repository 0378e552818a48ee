"""Sounds and haptics of the common level setup's controls and pages.

make_levels.py asks this module what to add to each on-screen key, button
and page; returning nothing leaves the control silent.
"""


def key_extras(name, method):
    """Extra components of an on-screen key (`method` is the Keyboard method it calls)."""
    return []


def button_extras(name):
    """Extra components of a menu or result-page button."""
    return []


def page_fields(name):
    """Extra UIPage fields of a full-screen page (audioIn, audioOut...)."""
    return {}
