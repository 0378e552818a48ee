"""A character's figure, built from primitives under its spine: torso, head
with eyes, and arms and legs that turn about their shoulder and hip joints.
PoseRig on the character poses the joints by the animation controller's clip;
a knock-down lets the spine fall with the whole figure on it.
"""
from scene_kit import comp, obj

MATERIALS = {
    "Materials/Skin.json": {"type": "Material", "fields": {"color": [1, 0.82, 0.68, 1]}},
    "Materials/Legs.json": {"type": "Material", "fields": {"color": [0.22, 0.24, 0.32, 1]}},
    "Materials/Eye.json": {"type": "Material", "fields": {"color": [0.08, 0.08, 0.1, 1]}},
    "Materials/Hat.json": {"type": "Material", "fields": {"color": [0.15, 0.15, 0.2, 1]}},
}


def mesh(name, kind, material, position, scale):
    return obj(name, [comp("MeshRenderer", mesh=kind, sharedMaterial=material)], position=position, scale=scale)


def joint(name, oid, position, limb):
    """A turning point with its limb hanging below it."""
    return obj(name, [], [limb], oid=oid, position=position)


def spine(cid, colour, hat):
    eyes = [mesh("Eye", "Sphere", "Materials/Eye", (x, 0.1, 0.43), (0.17, 0.17, 0.1)) for x in (-0.18, 0.18)]
    head = obj("Head", [comp("MeshRenderer", mesh="Sphere", sharedMaterial="Materials/Skin")], eyes,
               oid=cid + "-head", position=(0, 0.78, 0), scale=(0.48, 0.48, 0.48))
    arms = [joint("Arm " + side, cid + "-arm-" + side.lower(), (x, 0.42, 0),
                  mesh("Arm", "Box", colour, (0, -0.3, 0), (0.17, 0.62, 0.17)))
            for side, x in (("Left", -0.38), ("Right", 0.38))]
    legs = [joint("Leg " + side, cid + "-leg-" + side.lower(), (x, -0.25, 0),
                  mesh("Leg", "Box", "Materials/Legs", (0, -0.36, 0), (0.21, 0.72, 0.22)))
            for side, x in (("Left", -0.16), ("Right", 0.16))]
    torso = mesh("Torso", "Capsule", colour, (0, 0.12, 0), (0.62, 0.4, 0.46))
    # A trigger while the character stands, as its ragdoll expects of a bone.
    return obj("Spine", [comp("BoxVolume", size=[0.6, 1.0, 0.45], center=[0, 0.1, 0], isTrigger=True),
                         comp("Body", isKinematic=True, mass=2)],
               [torso, head] + arms + legs + [hat], oid=cid + "-spine", position=(0, 1, 0))


def rig(cid):
    return comp("PoseRig", animator={"ref": cid}, body={"ref": cid + "-spine"}, head={"ref": cid + "-head"},
                armLeft={"ref": cid + "-arm-left"}, armRight={"ref": cid + "-arm-right"},
                legLeft={"ref": cid + "-leg-left"}, legRight={"ref": cid + "-leg-right"})
