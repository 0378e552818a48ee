"""The looks of the levels: each theme has its own sky and horizon, sea
colour, sun (direction, colour, strength), ambient light, deck wood, island
ground and arch colours. `THEME_OF_LEVEL` picks one for each of the twelve
levels; `dress` applies it to a level's scene data.
"""
from scene_kit import comp, obj

THEMES = {
    "morning": dict(
        zenith=[0.38, 0.6, 0.9, 1], horizon=[1.0, 0.84, 0.7, 1], water=[0.16, 0.47, 0.62, 1],
        ambient_sky=[0.36, 0.38, 0.44, 1], ambient_ground=[0.2, 0.17, 0.15, 1],
        sun=[1.0, 0.88, 0.74, 1], sun_strength=1.05, sun_angles=[16, 194, 0], glow=0.7,
        deck=[0.72, 0.56, 0.4, 1], ground=[0.93, 0.84, 0.62, 1], cap=[0.45, 0.72, 0.36, 1],
        arch=[0.98, 0.55, 0.35, 1], trees="palm"),
    "noon": dict(
        zenith=[0.2, 0.46, 0.92, 1], horizon=[0.7, 0.86, 0.98, 1], water=[0.08, 0.5, 0.7, 1],
        ambient_sky=[0.36, 0.4, 0.48, 1], ambient_ground=[0.18, 0.16, 0.14, 1],
        sun=[1.0, 1.0, 0.96, 1], sun_strength=1.12, sun_angles=[62, -35, 0], glow=0.5,
        deck=[0.62, 0.48, 0.36, 1], ground=[0.96, 0.88, 0.66, 1], cap=[0.38, 0.74, 0.32, 1],
        arch=[0.2, 0.6, 1.0, 1], trees="palm"),
    "sunset": dict(
        zenith=[0.28, 0.22, 0.5, 1], horizon=[1.0, 0.58, 0.36, 1], water=[0.22, 0.26, 0.44, 1],
        ambient_sky=[0.46, 0.38, 0.44, 1], ambient_ground=[0.24, 0.16, 0.14, 1],
        sun=[1.0, 0.66, 0.42, 1], sun_strength=1.1, sun_angles=[10, 172, 0], glow=0.9,
        deck=[0.6, 0.4, 0.3, 1], ground=[0.88, 0.66, 0.5, 1], cap=[0.42, 0.52, 0.3, 1],
        arch=[0.95, 0.3, 0.4, 1], trees="palm"),
    "night": dict(
        zenith=[0.02, 0.04, 0.12, 1], horizon=[0.18, 0.24, 0.42, 1], water=[0.03, 0.1, 0.2, 1],
        ambient_sky=[0.32, 0.36, 0.5, 1], ambient_ground=[0.14, 0.14, 0.18, 1],
        sun=[0.62, 0.72, 1.0, 1], sun_strength=0.85, sun_angles=[35, 150, 0], glow=0.6,
        deck=[0.56, 0.46, 0.4, 1], ground=[0.5, 0.5, 0.56, 1], cap=[0.22, 0.36, 0.3, 1],
        arch=[0.55, 0.4, 1.0, 1], trees="pine"),
    "storm": dict(
        zenith=[0.26, 0.29, 0.34, 1], horizon=[0.56, 0.6, 0.63, 1], water=[0.16, 0.25, 0.29, 1],
        ambient_sky=[0.4, 0.42, 0.46, 1], ambient_ground=[0.18, 0.18, 0.18, 1],
        sun=[0.82, 0.85, 0.9, 1], sun_strength=0.7, sun_angles=[70, -20, 0], glow=0.0,
        fog=(25, 140),
        deck=[0.5, 0.44, 0.4, 1], ground=[0.5, 0.48, 0.44, 1], cap=[0.3, 0.42, 0.3, 1],
        arch=[1.0, 0.75, 0.15, 1], trees="pine"),
    "ice": dict(
        zenith=[0.5, 0.7, 0.92, 1], horizon=[0.9, 0.95, 1.0, 1], water=[0.2, 0.45, 0.58, 1],
        ambient_sky=[0.42, 0.46, 0.54, 1], ambient_ground=[0.2, 0.22, 0.26, 1],
        sun=[0.95, 0.97, 1.0, 1], sun_strength=1.0, sun_angles=[30, 200, 0], glow=0.6,
        deck=[0.76, 0.86, 0.94, 1], ground=[0.8, 0.86, 0.92, 1], cap=[0.97, 0.98, 1.0, 1],
        arch=[0.3, 0.75, 0.95, 1], trees="pine"),
}

THEME_OF_LEVEL = ["noon", "morning", "sunset", "ice", "night", "storm",
                  "noon", "sunset", "ice", "morning", "storm", "night"]


def material_name(theme, part):
    return "Materials/%s%s" % (part, theme.capitalize())


def materials():
    """The theme materials, by resource path: decks, island ground and top, arches, trees."""
    out = {}
    for name, t in THEMES.items():
        for part, colour in (("Deck", t["deck"]), ("Ground", t["ground"]), ("Cap", t["cap"]), ("Arch", t["arch"])):
            out[material_name(name, part) + ".json"] = {"type": "Material", "fields": {"color": colour}}
    out["Materials/Trunk.json"] = {"type": "Material", "fields": {"color": [0.45, 0.32, 0.22, 1]}}
    out["Materials/ArchPost.json"] = {"type": "Material", "fields": {"color": [0.96, 0.95, 0.92, 1]}}
    return out


def environment(name):
    """The level's outdoors: sky, sea, ambient light and fog, for the renderer."""
    t = THEMES[name]
    fields = dict(skyZenith=t["zenith"], skyHorizon=t["horizon"], waterColor=t["water"], ambientSky=t["ambient_sky"],
                  ambientGround=t["ambient_ground"], sunGlow=t["glow"])
    if "fog" in t:
        fields.update(fogStart=t["fog"][0], fogEnd=t["fog"][1])
    return obj("Environment " + name.capitalize(), [comp("Environment", **fields)])


def sun_override(name):
    """Turns and tints the common setup's "Directional Light" for the theme."""
    t = THEMES[name]
    return {"path": "Directional Light", "rotation": t["sun_angles"], "component": "Light",
            "fields": {"kind": "Directional", "color": t["sun"], "intensity": t["sun_strength"]}}


def dress(objects, name):
    """Gives every deck among `objects` (and below them) the theme's wood."""
    deck = material_name(name, "Deck")
    for o in objects:
        for c in o.get("components", []):
            if c.get("type") == "MeshRenderer" and c.get("fields", {}).get("sharedMaterial") == "Materials/Deck":
                c["fields"]["sharedMaterial"] = deck
        dress(o.get("children", []), name)
