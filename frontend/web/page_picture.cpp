#include "frontend/web/page_picture.hpp"

#include <emscripten.h>

#include "frontend/web/page_bridge.hpp"

namespace dorven::frontend {

PagePicture& PagePicture::Page() {
    static PagePicture picture;
    return picture;
}

uint32_t* PagePicture::frame(int w, int h) {
    if (w != frameW_ || h != frameH_) {
        frameW_ = w;
        frameH_ = h;
        frame_.assign(size_t(w) * size_t(h), 0xFF000000u);
    }
    return frame_.data();
}

void PagePicture::show(const ViewRect& changed) { paint(&changed); }
void PagePicture::repaint() { paint(nullptr); }

// The changed rectangle of the frame, or all of it (nullptr).
void PagePicture::paint(const ViewRect* changed) {
    int w = 0, h = 0;
    page::PictureSize(w, h);
    if (w <= 0 || h <= 0 || frameW_ <= 0 || frameH_ <= 0) return;
    if (picture_.size() != size_t(w) * size_t(h)) picture_.assign(size_t(w) * size_t(h), 0xFF000000u);
    const PaintTarget target{picture_.data(), w, w, h};
    const ViewRect whole{0, 0, w, h};
    const std::vector<ViewRect> shown =
        changed ? painter_.paintChanged(frame_.data(), frameW_, frameH_, whole, target, *changed)
                : painter_.paint(frame_.data(), frameW_, frameH_, whole, target, true);
    for (const ViewRect& r : shown)
        page::ShowPicture(reinterpret_cast<const uint8_t*>(picture_.data()), w, h, r.x, r.y, r.w, r.h);
}

}  // namespace dorven::frontend

// What the page calls (Module._dorven_page_repaint) once it has given the
// canvas a new size: the picture is drawn again whole. Here, not in a file of
// its own, so that the link keeps it with the picture.
extern "C" EMSCRIPTEN_KEEPALIVE void dorven_page_repaint() { dorven::frontend::PagePicture::Page().repaint(); }
