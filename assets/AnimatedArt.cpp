/*
 * Keeps a list of textures whose art moves and gives them new pixels as time goes on. Track admits
 * a name only when FrameCount gives it frames; Step then turns a time into a frame number for each
 * listed texture, has DrawFrame make the picture and uploads it over the old one. FrameCount and
 * DrawFrame test the same kinds of name in the same order, so a new kind needs a branch in both.
 */
#include "assets/AnimatedArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "assets/ArtAtlas.h"
#include "assets/ArtFrames.h"
#include "assets/BuildingArt.h"
#include "assets/FeatureArt.h"
#include "assets/FogArt.h"
#include "assets/WaterArt.h"

namespace {
struct Moving {
    std::string name;
    engine::TextureId texture = 0;
    // The frame the texture holds now, so that Step can skip drawing while the time still falls on
    // it.
    int frame = 0;
};
std::vector<Moving>& Tracking() {
    static std::vector<Moving> moving;
    return moving;
}
// The still pictures that frames are made from (ocean deposits), drawn once.
std::map<std::string, ArtImage>& Stills() {
    static std::map<std::string, ArtImage> stills;
    return stills;
}
bool still = false;

// The still picture of a name, as the atlas draws it (or, in the browser, as the desktop baked it).
ArtImage DrawnStill(const std::string& name) {
    ArtImage image;
    ArtAtlas::Draw(name, image);
    return image;
}

// Both spellings of a deposit count; `variant` is written only on a match.
bool IsOceanDeposit(const std::string& name, int& variant) {
    for (int i = 0; i < FeatureArt::VariantCount("ocean deposit"); ++i)
        if (name == FeatureArt::Name("ocean deposit", i) || name == "feature/ocean deposit/" + std::to_string(i)) {
            variant = i;
            return true;
        }
    return false;
}

// "building/<type>", or the building table's own tile name ("farm", "coal_mine"), of a type that moves.
bool IsMovingBuilding(const std::string& name, std::string& type) {
    const std::string prefix = "building/";
    if (name.rfind(prefix, 0) == 0)
        type = name.substr(prefix.size());
    else if (name.find('/') == std::string::npos)
        type = name;
    else
        return false;
    // "building/farm" and "farm" both arrive here as type "farm". A bare name that is no building
    // gets this far too, so this answer decides.
    return ArtFrames::BuildingMoves(type);
}

// Zero means that the name does not move. Step takes a remainder by this count, which stays above
// zero there because Track lists only animated names.
int FrameCount(const std::string& name) {
    bool frontier;
    int variant;
    std::string type;
    if (IsMovingBuilding(name, type)) return BuildingArt::Frames;
    if (name == "terrain/ocean") return WaterArt::OceanFrames;
    if (FogArt::Parse(name, frontier, variant)) return FogArt::Frames;
    if (IsOceanDeposit(name, variant)) return WaterArt::ShimmerFrames;
    return 0;
}
} // namespace

bool AnimatedArt::IsAnimated(const std::string& name) { return FrameCount(name) > 0; }

bool AnimatedArt::DrawFrame(const std::string& name, int frame, ArtImage& image) {
    bool frontier;
    int variant;
    std::string type;
    if (IsMovingBuilding(name, type)) {
        image = ArtFrames::BuildingFrame(type, frame);
        return true;
    }
    if (name == "terrain/ocean") {
        image = WaterArt::Ocean(frame);
        return true;
    }
    if (FogArt::Parse(name, frontier, variant)) {
        image = FogArt::Cloud(frontier, variant, frame);
        return true;
    }
    if (IsOceanDeposit(name, variant)) {
        auto found = Stills().find(name);
        // Every frame of a deposit starts from the same still, so it is drawn on the first request
        // and then reused.
        if (found == Stills().end()) found = Stills().emplace(name, DrawnStill(name)).first;
        image = WaterArt::Shimmer(found->second, frame);
        image.name = name;
        return true;
    }
    return false;
}

void AnimatedArt::Track(const std::string& name, engine::TextureId texture) {
    if (!IsAnimated(name)) return;
    auto& moving = Tracking();
    moving.push_back({name, texture, 0});
    // The far and the frontier cloud of a variant side by side: the second is made from the first's densities.
    const auto cloudKey = [](const Moving& m) {
        bool frontier;
        int variant;
        return FogArt::Parse(m.name, frontier, variant) ? variant : -1;
    };
    // Names that are not clouds have key -1 and go first; equal keys keep their order. Far 0, far
    // 1, ocean, frontier 0 becomes ocean, far 0, frontier 0, far 1.
    std::stable_sort(moving.begin(), moving.end(),
                     [&](const Moving& a, const Moving& b) { return cloudKey(a) < cloudKey(b); });
}

float AnimatedArt::Step(double seconds, bool clouds) {
    auto& moving = Tracking();
    std::erase_if(moving, [](const Moving& m) { return !engine::Texture::Exists(m.texture); });
    if (moving.empty() || still) return -1.0f;
    const double steps = seconds * FramesPerSecond;
    const auto step = static_cast<long long>(std::floor(steps));
    bool shown = false;
    for (Moving& m : moving) {
        bool frontier;
        int variant;
        const bool cloud = FogArt::Parse(m.name, frontier, variant);
        if (cloud && !clouds) continue;
        // Off screen it need not move: once drawn again it catches up in the next step.
        if (!engine::Texture::DrawnLastTime(m.texture)) continue;
        // Set before the frame is compared: a texture already on the right frame still needs the
        // next wake-up.
        shown = true;
        const long long stride = cloud ? FogArt::Stride : 1;
        // A cloud moves on once in Stride steps: were Stride 2, steps 6 and 7 would both divide to
        // 3.
        const int frame = static_cast<int>((step / stride) % FrameCount(m.name));
        if (frame == m.frame) continue;
        ArtImage image;
        if (!DrawFrame(m.name, frame, image)) continue;
        // The pixels must fill the texture exactly. On a mismatch the old picture and `m.frame`
        // stay, so a later step tries again.
        if (image.rgba.size() != static_cast<std::size_t>(engine::Texture::Width(m.texture)) *
                                     static_cast<std::size_t>(engine::Texture::Height(m.texture)) * 4)
            continue;
        engine::Texture::Update(m.texture, std::move(image.rgba));
        m.frame = frame;
    }
    if (!shown) return -1.0f;
    // At 1.3 seconds `steps` is 10.4 and `step` 10, so the next frame is due in (11 - 10.4) / 8 =
    // 0.075 seconds.
    return static_cast<float>((static_cast<double>(step + 1) - steps) / FramesPerSecond);
}

std::size_t AnimatedArt::Tracked() { return Tracking().size(); }
void AnimatedArt::SetStill(bool value) { still = value; }
bool AnimatedArt::Still() { return still; }

// The `still` switch is not reset here.
void AnimatedArt::Clear() {
    Tracking().clear();
    Stills().clear();
}
