"""What makes a course read as a place: islands under the start and finish
areas (sand, a green or snowy top, trees), posts under every platform so it
stands as a pier in the sea, and the start and finish arches. Scenery only:
nothing here takes part in the race, and none of it casts onto the course.
"""
from scene_kit import comp, obj
from themes import THEMES, material_name

SEA = -2.2         # where the renderer draws the sea
# Banner heights: at the start high enough that the race camera sees it behind
# the prompt panels rather than over the course ahead; at the finish above
# the ceremony camera's view, which looks through the arch at the podium.
START_ARCH_HEIGHT = 5.2
FINISH_ARCH_HEIGHT = 7.4
DECK_BOTTOM = -0.6  # the decks' underside (scenery.DECK_TOP - DECK_DEPTH)


def mesh(name, shape, material, position, scale, rotation=None, shadows=True):
    fields = dict(mesh=shape, sharedMaterial=material)
    if not shadows:
        fields["castShadows"] = False
    return obj(name, [comp("MeshRenderer", **fields)], position=position, scale=scale, rotation=rotation)


def tree(theme, at, size=1.0):
    """A palm (a trunk with a round crown) or a pine (stacked cones, as capsules)."""
    x, y, z = at
    kind = THEMES[theme]["trees"]
    cap = material_name(theme, "Cap")
    if kind == "palm":
        return obj("Palm", [], [
            mesh("Trunk", "Cylinder", "Materials/Trunk", (0, 1.2 * size, 0), (0.25 * size, 1.2 * size, 0.25 * size)),
            mesh("Crown", "Sphere", cap, (0, 2.6 * size, 0), (1.9 * size, 0.8 * size, 1.9 * size)),
        ], position=(x, y, z))
    # Snow lies on the ice islands, but their pines stay green.
    leaves = material_name("storm", "Cap") if theme == "ice" else cap
    return obj("Pine", [], [
        mesh("Trunk", "Cylinder", "Materials/Trunk", (0, 0.5 * size, 0), (0.25 * size, 0.5 * size, 0.25 * size)),
        mesh("Lower", "Capsule", leaves, (0, 1.5 * size, 0), (1.4 * size, 0.7 * size, 1.4 * size)),
        mesh("Upper", "Capsule", leaves, (0, 2.5 * size, 0), (0.9 * size, 0.6 * size, 0.9 * size)),
    ], position=(x, y, z))


def island(name, theme, centre, width, length, trees=()):
    """A low island round a deck at `centre` (x, course height, z): sand at the
    water's edge, a grassy or snowy top just under the deck, and trees on it."""
    x, y, z = centre
    top = y + DECK_BOTTOM - 0.15
    parts = [
        mesh("Sand", "Sphere", material_name(theme, "Ground"), (0, (SEA + top) / 2 - 0.4, 0),
             (width + 5, (top - SEA) + 1.6, length + 5), shadows=False),
        mesh("Top", "Sphere", material_name(theme, "Cap"), (0, top - 0.25, 0), (width + 3, 0.9, length + 3), shadows=False),
    ]
    parts += [tree(theme, (tx, top, tz), size) for (tx, tz, size) in trees]
    return obj(name, [], parts, position=(x, 0, z))


def pier_posts(name, centre, width, length):
    """Four posts from a platform's underside into the sea."""
    x, y, z = centre
    top = y + DECK_BOTTOM
    height = top - SEA + 0.8
    posts = [mesh("Post", "Cylinder", "Materials/Trunk", (sx * (width / 2 - 0.3), top - height / 2, sz * (length / 2 - 0.3)),
                  (0.3, height / 2, 0.3), shadows=False)
             for sx in (-1, 1) for sz in (-1, 1)]
    return obj(name, [], posts, position=(x, 0, z))


def arch(name, theme, centre, width, caption, height):
    """Two posts and a banner `height` up across the way at `centre`, the caption on the banner."""
    x, y, z = centre
    half = width / 2
    colour = material_name(theme, "Arch")
    return obj(name, [], [
        mesh("Left Post", "Box", "Materials/ArchPost", (-half, height / 2 - 0.3, 0), (0.35, height + 0.6, 0.35)),
        mesh("Right Post", "Box", "Materials/ArchPost", (half, height / 2 - 0.3, 0), (0.35, height + 0.6, 0.35)),
        mesh("Banner", "Box", colour, (0, height, 0), (width + 0.6, 0.9, 0.25)),
        obj("Caption", [comp("TextMesh", text=caption, color=[1, 1, 1, 1], characterSize=0.7)],
            position=(0, height, -0.14)),
    ], position=(x, y, z))


def around(decks, theme):
    """The landmarks of a course, from its decks (as scenery.deck makes them):
    the start and finish areas become islands under arches, the platforms piers."""
    out = []
    for d in decks:
        (x, y, z), (width, depth, length) = d["position"], d["scale"]
        course_y = y + depth / 2 + 0.2
        if d["name"] == "Start Area":
            out.append(island("Start Island", theme, (x, course_y, z), width, length,
                              trees=[(-width / 2 - 2, -1, 1.0), (width / 2 + 2.2, 0.5, 1.2)]))
            out.append(arch("Start Arch", theme, (x, course_y, z + length / 2 - 0.1), width - 0.5, "START",
                            START_ARCH_HEIGHT))
        elif d["name"] == "Finish Area":
            out.append(island("Finish Island", theme, (x, course_y, z), width, length,
                              trees=[(-width / 2 - 2, 1, 1.2), (width / 2 + 2, -1, 1.0), (width / 2 + 1.5, 2.5, 0.8)]))
            out.append(arch("Finish Arch", theme, (x, course_y, z - length / 2 + 0.6), width - 0.6, "FINISH",
                            FINISH_ARCH_HEIGHT))
        else:
            out.append(pier_posts(d["name"] + " Posts", (x, course_y, z), width, length))
    return out
