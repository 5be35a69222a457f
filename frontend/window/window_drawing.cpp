// The window's drawing: the frame into a streaming texture, enlarged into
// the picture rectangle (at once, or by whole numbers first and then
// smoothly), and the pause mark over it.
#include <algorithm>

#include "frontend/window/window_console.hpp"
#include "frontend/window/window_timing.hpp"
#include "platform/address_space.hpp"
#include "platform/bios.hpp"

namespace dorven::frontend {

using platform::Machine;
using namespace window_timing;

void WindowConsole::presentIfDue(Machine& machine) {
    if (settings_.gif && !paused_ && settings_.gif->recording()) settings_.gif->sample(machine);
    const int64_t now = NowNs();
    if (message_.untilNs() && now >= message_.untilNs()) updateTitle();
    if (now < nextFrameNs_) return;
    if (!screen_.changed(machine)) return;
    drawFrame(machine);
}

ScalePath WindowConsole::scalePath() const {
    if (settings_.scalePath != ScalePath::Auto) return settings_.scalePath;
    return software_ ? ScalePath::Direct : ScalePath::TwoStep;
}

void WindowConsole::dropTextures() {
    stream_.reset();
    target_.reset();
    messageTexture_.reset();
    streamW_ = streamH_ = targetW_ = targetH_ = 0;
}

// A texture of the wrong size goes before its successor is made.
bool WindowConsole::ensureStream(int w, int h) {
    if (stream_ && streamW_ == w && streamH_ == h) return true;
    stream_.reset();
    stream_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h));
    if (!stream_) return false;
    SDL_SetTextureScaleMode(stream_.get(), SDL_ScaleModeNearest);
    streamW_ = w;
    streamH_ = h;
    return true;
}

bool WindowConsole::ensureTarget(int w, int h) {
    if (target_ && targetW_ == w && targetH_ == h) return true;
    target_.reset();
    target_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    targetW_ = target_ ? w : 0;
    targetH_ = target_ ? h : 0;
    if (!target_) return false;
    SDL_SetTextureScaleMode(target_.get(), SDL_ScaleModeLinear);
    return true;
}

bool WindowConsole::uploadFrame(Machine& machine) {
    int w, h;
    platform::FrameConverter::frameSize(machine, w, h);
    if (surfaceMode_) {
        // Kept from frame to frame: only the planes that changed are
        // converted (the painter finds the rows and columns).
        framePixels_.resize(size_t(w) * size_t(h));
        converter_.convertChanged(machine, framePixels_.data(), w * 4);
        frameW_ = w;
        frameH_ = h;
        return true;
    }
    if (!ensureStream(w, h)) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(stream_.get(), nullptr, &pixels, &pitch) != 0) return false;
    converter_.convert(machine, pixels, pitch);
    SDL_UnlockTexture(stream_.get());
    return true;
}

void WindowConsole::drawFrame(Machine& machine) {
    const bool whole = screen_.stale();
    const bool uploaded = surfaceMode_ || uploadFrame(machine);
    if (surfaceMode_) drawSurfaceFrame(machine, whole);
    screen_.shown(machine);
    lastDrawNs_ = NowNs();
    // Frames on a grid of the display's period: one drawn a little late does
    // not put the next ones late too; after a long pause the grid starts again.
    nextFrameNs_ += framePeriodNs_;
    if (nextFrameNs_ <= lastDrawNs_) nextFrameNs_ = lastDrawNs_ + framePeriodNs_;
    ++framesDrawn_;
    if (surfaceMode_) return;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &outW, &outH);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    if (uploaded) {
        const ViewRect r = PictureRect(outW, outH, streamW_, streamH_, settings_.aspect, settings_.strictScaling);
        const SDL_Rect dst{r.x, r.y, r.w, r.h};
        int sx, sy;
        UpscaleFactors(r, streamW_, streamH_, maxTextureW_, maxTextureH_, sx, sy);
        const bool exact = r.w == streamW_ * sx && r.h == streamH_ * sy;
        if (!exact && scalePath() == ScalePath::TwoStep && targets_ && ensureTarget(streamW_ * sx, streamH_ * sy)) {
            // Whole-number enlargement first (sharp), then a small smooth step.
            SDL_SetRenderTarget(renderer_.get(), target_.get());
            SDL_RenderCopy(renderer_.get(), stream_.get(), nullptr, nullptr);
            SDL_SetRenderTarget(renderer_.get(), nullptr);
            SDL_RenderCopy(renderer_.get(), target_.get(), nullptr, &dst);
        } else {
            SDL_RenderCopy(renderer_.get(), stream_.get(), nullptr, &dst);
        }
    }
    if (paused_) drawPauseMark(machine, outW, outH);
    drawMessage(machine, outW, outH);
    SDL_RenderPresent(renderer_.get());
}

// The note in the ROM's 8 x 16 font, enlarged by a whole number, at the
// window's top left: drawn into the window only, after the picture.
void WindowConsole::drawMessage(Machine& machine, int outW, int outH) {
    const std::string& text = message_.text(NowNs());
    if (text.empty() || outW <= 0 || outH <= 0) return;
    const int cell = std::max(1, std::min(outW / 640, outH / 400));
    if (!messageTexture_ || messageTextureSerial_ != message_.serial()) {
        const uint32_t font =
            platform::AddressSpace::linear(platform::Bios::kRomSegment, platform::Bios::kFont16Offset);
        const MessagePixels pixels = DrawMessagePixels(
            text, [&](uint8_t c, int row) { return machine.memory.peek(font + uint32_t(c) * 16u + uint32_t(row)); },
            std::max(1, outW / (8 * cell) - 2));
        messageTexture_.reset();
        messageTexture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                pixels.width, pixels.height));
        if (!messageTexture_) return;
        SDL_UpdateTexture(messageTexture_.get(), nullptr, pixels.argb.data(), pixels.width * 4);
        SDL_SetTextureBlendMode(messageTexture_.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(messageTexture_.get(), SDL_ScaleModeNearest);
        messageTextureSerial_ = message_.serial();
        messageTextureW_ = pixels.width;
        messageTextureH_ = pixels.height;
    }
    const SDL_Rect dst{8 * cell, 8 * cell, messageTextureW_ * cell, messageTextureH_ * cell};
    SDL_RenderCopy(renderer_.get(), messageTexture_.get(), nullptr, &dst);
}

// "PAUSED" in the 8 x 16 ROM font on a dark band across the middle, so a
// pause shows where the user looks, not only in the title.
void WindowConsole::drawPauseMark(Machine& machine, int outW, int outH) {
    static const char kWord[] = "PAUSED";
    const int cell = std::max(2, std::min(outW / 160, outH / 100));
    const int textW = 6 * 8 * cell, textH = 16 * cell;
    const int x0 = (outW - textW) / 2, y0 = (outH - textH) / 2;
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 192);
    const SDL_Rect band{0, y0 - cell * 4, outW, textH + cell * 8};
    SDL_RenderFillRect(renderer_.get(), &band);
    SDL_SetRenderDrawColor(renderer_.get(), 0xFF, 0xFF, 0x55, 255);
    const uint32_t font = platform::AddressSpace::linear(platform::Bios::kRomSegment, platform::Bios::kFont16Offset);
    for (int i = 0; i < 6; ++i)
        for (int row = 0; row < 16; ++row) {
            const uint8_t bits = machine.memory.peek(font + uint32_t(uint8_t(kWord[i])) * 16u + uint32_t(row));
            for (int col = 0; col < 8; ++col)
                if (bits & (0x80 >> col)) {
                    const SDL_Rect px{x0 + (i * 8 + col) * cell, y0 + row * cell, cell, cell};
                    SDL_RenderFillRect(renderer_.get(), &px);
                }
        }
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
}

}  // namespace dorven::frontend
