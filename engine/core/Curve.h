#pragma once
// A key-framed float function of one float, authored as data:
// {"keys": [[time, value], ...]} with smooth (cubic Hermite) segments whose
// slopes come from the neighbouring keys. Before the first key and after the
// last, the end values hold. No keys: 0; one key: its value.
#include <cstddef>
#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return keys; }
    void SetKeys(std::vector<CurveKey> k);

    // Straight from (0, from) to (1, to).
    static Curve Linear(float from, float to);

private:
    float Slope(size_t i) const;

    std::vector<CurveKey> keys;
};

}  // namespace engine
