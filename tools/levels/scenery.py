"""The ground a course stands on: the start area, a platform in each gap
between straight parts, and the three-step podium at the finish with its
place numbers. Scenery only: nothing in it takes part in the race.
"""
from scene_kit import comp, obj

DECK_TOP = -0.2       # a little under the planks' walking surface
DECK_DEPTH = 0.4
STEPS = [("Gold", [1, 0.78, 0.2, 1]), ("Silver", [0.78, 0.8, 0.85, 1]), ("Bronze", [0.8, 0.5, 0.28, 1])]

MATERIALS = {"Materials/Deck.json": {"type": "Material", "fields": {"color": [0.62, 0.48, 0.36, 1]}}}
MATERIALS.update({"Materials/%s.json" % name: {"type": "Material", "fields": {"color": colour}} for name, colour in STEPS})


def deck(name, centre, width, length):
    """A wooden platform whose top lies just under the course at `centre`."""
    x, y, z = centre
    return obj(name, [comp("MeshRenderer", mesh="Box", sharedMaterial="Materials/Deck")],
               position=(x, y + DECK_TOP - DECK_DEPTH / 2, z), scale=(width, DECK_DEPTH, length))


def podium_step(place, height):
    """Below a prize place: a block whose top is the place, numbered on its front."""
    name, _ = STEPS[place]
    return [obj("Step", [comp("MeshRenderer", mesh="Box", sharedMaterial="Materials/" + name)],
                position=(0, -height / 2, 0), scale=(1.9, height, 1.9)),
            obj("Number", [comp("TextMesh", text=str(place + 1), color=[1, 1, 1, 1], characterSize=0.9)],
                position=(0, -min(height, 1.2) / 2, -0.97))]
