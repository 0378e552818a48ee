// The browser build's web app manifest: it parses, says what a home-screen
// app needs, and every icon it names exists at the size it claims.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// The folder is reached from the asset folder, as its sibling. The closing slash lets file names
// be appended directly.
const std::string PWA_DIR = std::string(PLANKQUIZ_ASSET_DIR) + "/../web/pwa/";

// A file that cannot be opened gives an empty vector, which PngSize then reports as no PNG.
std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Each byte is widened before its shift, because a plain byte would become a signed int and 0x80
// shifted by 24 would not fit. Bytes 0, 0, 2, 0 give 512. The caller makes sure that four bytes
// exist from the offset on.
uint32_t BigEndian(const std::vector<unsigned char>& bytes, size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

// "WxH" of a PNG from its header chunk, or "" when the file is not a PNG.
std::string PngSize(const std::vector<unsigned char>& bytes) {
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature (8), the chunk's length (4) and type (4), then width and height
    // (4 each), so no read below runs past the end.
    if (bytes.size() < 24 || !std::equal(SIGNATURE, SIGNATURE + 8, bytes.begin())) return "";
    if (std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") return "";
    return std::to_string(BigEndian(bytes, 16)) + "x" + std::to_string(BigEndian(bytes, 20));
}

TEST(WebManifest, ParsesAndNamesWhatAHomeScreenAppNeeds) {
    std::ifstream file(PWA_DIR + "manifest.webmanifest");
    ASSERT_TRUE(file) << "no manifest in " << PWA_DIR;
    const nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(manifest.is_discarded()) << "the manifest is not JSON";
    for (const char* key : {"name", "short_name", "start_url", "theme_color", "background_color"}) {
        // The order matters: a missing key must not be indexed on a const object, and get would
        // throw on a value that is not a string.
        EXPECT_TRUE(manifest.contains(key) && manifest[key].is_string() && !manifest[key].get<std::string>().empty()) << key;
    }
    EXPECT_EQ(manifest.value("display", ""), "standalone");
    EXPECT_EQ(manifest.value("orientation", ""), "portrait");
}

TEST(WebManifest, EveryIconExistsAtItsClaimedSize) {
    std::ifstream file(PWA_DIR + "manifest.webmanifest");
    const nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
    // A manifest that failed to parse contains nothing, so it stops here before the loop.
    ASSERT_TRUE(manifest.contains("icons") && manifest["icons"].is_array());
    std::set<std::string> sizes;
    for (const nlohmann::json& icon : manifest["icons"]) {
        const std::string src = icon.value("src", "");
        const std::string claimed = icon.value("sizes", "");
        EXPECT_EQ(icon.value("type", ""), "image/png") << src;
        EXPECT_EQ(PngSize(ReadBytes(PWA_DIR + src)), claimed) << src << " is missing or not " << claimed;
        sizes.insert(claimed);
    }
    // The set holds the sizes claimed, which the loop has compared with the real files.
    EXPECT_TRUE(sizes.count("192x192")) << "no 192 px icon";
    EXPECT_TRUE(sizes.count("512x512")) << "no 512 px icon";
}

}  // namespace
