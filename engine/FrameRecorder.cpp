/*
 * Records a frame's draw calls in a list instead of drawing them, and folds their contents into a
 * running 64-bit hash, so a repeated frame ends with the same hash. BeginFrame must come first, as
 * it clears the list and restarts the hash. Replay then sends the recording to the target, and
 * ReplayCalls sends it to any renderer without beginning or ending a frame.
 */
#include "engine/FrameRecorder.h"

namespace engine {

void FrameRecorder::Mix(const void* data, std::size_t size) {
    // FNV-1a, 64 bits.
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ULL;
    }
}

void FrameRecorder::BeginFrame(Color clearColor) {
    calls.clear();
    texts.clear();
    // The largest index stands for no open layer, so the range check in EndLayer fails for it.
    layerOpen = static_cast<std::size_t>(-1);
    hash = 0xcbf29ce484222325ULL;
    clear = clearColor;
    // The output size is part of the hash, so a resize changes it even when the calls stay the
    // same.
    const Vec2 size = target.OutputSize();
    Mix(size.x);
    Mix(size.y);
    Mix(clear);
}

void FrameRecorder::DrawTexture(TextureId texture, const Rect& source, const Rect& destination, float angle, Color tint,
                                bool flipX) {
    Call call{Kind::Texture};
    call.texture = texture;
    call.source = source;
    call.destination = destination;
    call.angle = angle;
    call.color = tint;
    call.flipX = flipX;
    calls.push_back(call);
    // Each kind of call mixes in its own number, so calls of different kinds with like fields hash
    // apart.
    const std::uint8_t kind = 1;
    Mix(kind);
    Mix(texture);
    // The id alone would miss a texture whose revision changed while its id stayed the same.
    Mix(Texture::Revision(texture));
    Mix(source);
    Mix(destination);
    Mix(angle);
    Mix(tint);
    Mix(flipX);
}

void FrameRecorder::FillRect(const Rect& destination, Color color) {
    Call call{Kind::Fill};
    call.destination = destination;
    call.color = color;
    calls.push_back(call);
    const std::uint8_t kind = 2;
    Mix(kind);
    Mix(destination);
    Mix(color);
}

void FrameRecorder::SetClip(const Rect* clip) {
    Call call{Kind::Clip};
    // For a clip, flipX records whether there is a rectangle at all; replay turns false back into
    // null.
    call.flipX = clip != nullptr;
    if (clip) call.destination = *clip;
    calls.push_back(call);
    const std::uint8_t kind = 4;
    Mix(kind);
    Mix(call.flipX);
    Mix(call.destination);
}

void FrameRecorder::DrawText(std::string_view text, Vec2 anchor, float pixelSize, Color color, TextAlign align,
                             bool bold) {
    Call call{Kind::Text};
    // For text, flipX carries bold.
    call.flipX = bold;
    call.destination = Rect{anchor.x, anchor.y, 0.0f, 0.0f};
    call.pixelSize = pixelSize;
    call.color = color;
    call.align = align;
    // The index its string is about to get in texts, which keeps a copy because the caller's view
    // may be gone by replay.
    call.text = texts.size();
    texts.emplace_back(text);
    calls.push_back(call);
    const std::uint8_t kind = 3;
    Mix(kind);
    Mix(text.data(), text.size());
    // The length marks where the text ends among the hashed bytes.
    Mix(text.size());
    Mix(anchor);
    Mix(pixelSize);
    Mix(color);
    Mix(align);
    Mix(bold);
}

bool FrameRecorder::BeginLayer(std::uint64_t key) {
    Call call{Kind::Layer};
    call.key = key;
    // Its own index for now, so skipping a layer that was not ended would pass over nothing but
    // the layer call itself.
    call.text = calls.size(); // until its end is recorded
    // One index holds the open layer, so layers must not be nested.
    layerOpen = calls.size();
    calls.push_back(call);
    const std::uint8_t kind = 5;
    Mix(kind);
    Mix(key);
    // True asks the caller for the layer's contents; whether they are skipped is decided at
    // replay.
    return true;
}

void FrameRecorder::EndLayer() {
    // This is the index LayerEnd is about to take. With a layer at 3 and calls at 4 and 5 it is 6;
    // replay sets i to 6 to skip, and the loop goes on at 7.
    if (layerOpen < calls.size()) calls[layerOpen].text = calls.size();
    layerOpen = static_cast<std::size_t>(-1);
    calls.push_back(Call{Kind::LayerEnd});
    const std::uint8_t kind = 6;
    Mix(kind);
}

// The recording stays until the next BeginFrame, so it can be replayed again.
void FrameRecorder::Replay() {
    target.BeginFrame(clear);
    ReplayCalls(target);
    target.EndFrame();
}

void FrameRecorder::ReplayCalls(Renderer& into) const {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Call& call = calls[i];
        switch (call.kind) {
        case Kind::Texture:
            into.DrawTexture(call.texture, call.source, call.destination, call.angle, call.color, call.flipX);
            break;
        case Kind::Fill: into.FillRect(call.destination, call.color); break;
        case Kind::Text:
            into.DrawText(texts[call.text], {call.destination.x, call.destination.y}, call.pixelSize, call.color,
                          call.align, call.flipX);
            break;
        case Kind::Clip: into.SetClip(call.flipX ? &call.destination : nullptr); break;
        case Kind::Layer:
            // A kept picture of the layer: its calls are skipped, and so is its end.
            if (!into.BeginLayer(call.key)) i = call.text;
            break;
        case Kind::LayerEnd: into.EndLayer(); break;
        }
    }
}

} // namespace engine
