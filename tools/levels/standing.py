"""What tells the player where they stand: each racer's plank total over its
head, the progress strip under the prompt (dots along the course and the
player's place), why a knock-out happened on the failed page, the guide of a
new player's first level, and the level map on the menu with the best place
reached on each level.
"""
from scene_kit import WHITE, comp, image, label, listener, obj, rect, ref, stretch, text

PILL = [0, 0, 0, 0.55]
ORANGE = [1, 0.62, 0.16, 1]
RACERS = ["Player", "Rival 1", "Rival 2", "Rival 3", "Rival 4"]
LEVELS = 12


def totals_area():
    """Under the panels and the HUD; UITotalsOverHeads moves each total over its racer's name."""
    totals = [obj("Total " + racer, [rect((100, 62)), image(PILL, raycast=False)],
                  [obj("Value", [stretch(), text("0", 46, WHITE)])], oid="total-%d" % i)
              for i, racer in enumerate(RACERS)]
    return obj("Totals", [stretch(), comp("UITotalsOverHeads", totals=[ref("total-%d" % i) for i in range(len(RACERS))],
                                          gap=6)], totals)


def progress_strip():
    """Just under the prompt panel, over the race: the course as a line from start (left) to finish (right)."""
    dots = []
    # The rivals' dots first, so the player's is drawn over them.
    for i in list(range(1, len(RACERS))) + [0]:
        size = 40 if i == 0 else 30
        dots.append(obj("Dot " + RACERS[i], [rect((size, size), anchor_min=(0, 0.5)),
                                             image(WHITE, raycast=False, sprite="Circle")], oid="progress-dot-%d" % i))
    course = obj("Course", [rect((760, 6), (-90, 0)), image([1, 1, 1, 0.6], raycast=False)],
                 [obj("Finish", [rect((8, 34), anchor_min=(1, 0.5)), image(WHITE, raycast=False)])] + dots,
                 oid="progress-course")
    place = label("Place", "1ST / 5", 38, (395, 0), (170, 56), oid="progress-place")
    return obj("Progress", [rect((980, 56), (0, 588)), image(PILL, raycast=False),
                            comp("UIRaceProgress", course=ref("progress-course"),
                                 dots=[ref("progress-dot-%d" % i) for i in range(len(RACERS))],
                                 placeText=ref("progress-place"), glideTime=0.4)],
               [course, place], oid="progress")


def knock_out_reason():
    """Under the failed page's title: who knocked the player out, and the planks on each side."""
    reason = label("Reason", "", 52, (0, 450), (1000, 160))
    reason["components"][1]["fields"].update(wrap=True, maxLines=2, shrinkToFit=True, minFontSize=30)
    reason["components"].append(comp("UIKnockOutLabel"))
    return reason


def guide():
    """Over the deck under the racers, above the short messages' climb; the
    judgement panel comes here too, but a confirmed answer takes a tip away.
    A tap on it skips the guide."""
    tips = obj("GuideTips", [rect((1000, 140)),
                             comp("UIPopTip", addTime=0.2, timeStep=0.3, popTipItemPrefab="GuideTipItem",
                                  stepInfos=[{"alpha": 0, "scale": 0.7, "offset": [0, -30], "stayTime": 0},
                                             {"alpha": 1, "scale": 1, "offset": [0, 0], "stayTime": 3.5},
                                             {"alpha": 0, "scale": 0.8, "offset": [0, 60], "stayTime": 0}])],
               oid="guide-tips")
    return obj("Guide", [rect((1080, 300), (0, -90)), image([1, 1, 1, 0], sprite=""),
                         comp("Button", onClick=[listener("canvas", "UIFirstLevelGuide", "Skip")])], [tips],
               oid="guide", active=False)


def guide_tip_template():
    return {"object": {"name": "GuideTipItem", "components": [
        {"type": "UIRect", "fields": {"sizeDelta": [1000, 140]}},
        {"type": "AlphaGroup"},
        {"type": "UIPopTipItem", "fields": {"text": {"ref": "label"}}},
        {"type": "TweenAlpha", "fields": {"startState": False}},
        {"type": "TweenPosition", "fields": {"relative": False}},
        {"type": "TweenScale"}],
        "children": [
            {"name": "Backdrop", "components": [
                {"type": "UIRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                {"type": "UIImage", "fields": {"color": [0.1, 0.13, 0.22, 0.92], "sprite": "RoundedRect",
                                               "raycastTarget": False}}]},
            {"id": "label", "name": "Label", "components": [
                {"type": "UIRect", "fields": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [0, 18],
                                              "sizeDelta": [-40, 70]}},
                {"type": "UIText", "fields": {"text": "", "fontSize": 48, "color": ORANGE, "shrinkToFit": True,
                                              "minFontSize": 30}}]},
            {"name": "Hint", "components": [
                {"type": "UIRect", "fields": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [0, -38],
                                              "sizeDelta": [-40, 40]}},
                {"type": "UIText", "fields": {"text": "TAP TO SKIP", "fontSize": 30, "color": [1, 1, 1, 0.75]}}]}]}}


def level_map():
    """Under the menu's buttons: two rows of six levels, each with its best place."""
    cells = []
    for i in range(LEVELS):
        row, column = divmod(i, 6)
        cells.append(obj("Level %d" % (i + 1), [rect((150, 125), ((column - 2.5) * 160, -row * 140)),
                                                image(PILL, raycast=False)], [
            label("Number", str(i + 1), 46, (0, 24), (150, 60)),
            label("Best", "-", 32, (0, -30), (150, 44), oid="map-best-%d" % i)], oid="map-cell-%d" % i))
    return obj("LevelMap", [rect((960, 265), (0, -775)),
                            comp("UILevelMap", cells=[ref("map-cell-%d" % i) for i in range(LEVELS)],
                                 bestLabels=[ref("map-best-%d" % i) for i in range(LEVELS)], currentColor=ORANGE,
                                 otherColor=PILL, noPlaceText="-")],
               [obj("Cells", [rect((960, 265), (0, 70))], cells)])


def record_on_finish(page):
    """The succeeded page notes the player's place for the level map as it comes in."""
    page["components"].append(comp("UILevelRecord"))
    return page


def canvas_components():
    return [comp("UIFirstLevelGuide", guideList=ref("guide-tips"), skipArea=ref("guide"), firstTipDelay=1,
                 tipInterval=3, bumpDistance=2)]
