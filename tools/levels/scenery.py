"""The ground a course stands on: the start area, a platform in each gap
between straight parts, the three-step podium at the finish with its place
numbers, and the sea's surface. Scenery only: nothing in it takes part in the
race, but what falls (knocked-off planks, dropped hats, limp characters)
lands on it.
"""
from scene_kit import comp, obj

DECK_TOP = -0.2       # a little under the planks' walking surface
DECK_DEPTH = 0.4
WATER_LEVEL = -2.2    # where the renderer draws the sea under every course
SEA_SIZE = 1200       # across, centred under the course: wider than any course
SEA_DEPTH = 1.0
STEPS = [("Gold", [1, 0.78, 0.2, 1]), ("Silver", [0.78, 0.8, 0.85, 1]), ("Bronze", [0.8, 0.5, 0.28, 1])]

MATERIALS = {"Materials/Deck.json": {"type": "Material", "fields": {"color": [0.62, 0.48, 0.36, 1]}}}
MATERIALS.update({"Materials/%s.json" % name: {"type": "Material", "fields": {"color": colour}} for name, colour in STEPS})


def deck(name, centre, width, length):
    """A wooden platform whose top lies just under the course at `centre`."""
    x, y, z = centre
    return obj(name, [comp("MeshRenderer", mesh="Box", sharedMaterial="Materials/Deck"), solid()],
               position=(x, y + DECK_TOP - DECK_DEPTH / 2, z), scale=(width, DECK_DEPTH, length))


def solid():
    """A solid box filling its object's unit box, so falling bodies land on it."""
    return comp("BoxVolume", size=[1, 1, 1])


def sea():
    """The sea's surface as a solid slab, invisible (the renderer draws the water): what falls in floats there."""
    return obj("Sea", [solid()], position=(0, WATER_LEVEL - SEA_DEPTH / 2, 0), scale=(SEA_SIZE, SEA_DEPTH, SEA_SIZE))


def podium_step(place, height):
    """Below a prize place: a block whose top is the place, numbered on its front."""
    name, _ = STEPS[place]
    return [obj("Step", [comp("MeshRenderer", mesh="Box", sharedMaterial="Materials/" + name), solid()],
                position=(0, -height / 2, 0), scale=(1.9, height, 1.9)),
            obj("Number", [comp("TextMesh", text=str(place + 1), color=[1, 1, 1, 1], characterSize=0.9)],
                position=(0, -min(height, 1.2) / 2, -0.97))]
