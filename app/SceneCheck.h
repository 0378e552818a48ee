#pragma once
// plankquiz --check-scene N | all: loads each level scene, lays out its
// course as the first frame does, and lists every broken constraint of the
// course (one line each, naming the object); exit 1 on any, 0 when clean.
#include <string>

// `which` is a build index or "all". 2 when it names no scene.
int CheckScenes(const std::string& which);
