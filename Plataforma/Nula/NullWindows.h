#pragma once

#include "Plataforma/Windows.h"

namespace plataforma::nula {

// A window on no screen: it keeps its frame and what is set on it, is never visible and never key,
// and closing it tells no one (the null centre hears nothing). Panels are such windows too.
class NullWindow final : public Panel {
public:
    NullWindow(Rect frame, WindowStyleMask style) : frame_(frame), style_(style) {}
    Rect frame() const override { return frame_; }
    bool isVisible() const override { return false; }
    void orderOut() override {}
    WindowStyleMask styleMask() const override { return style_; }
    std::optional<Screen> screen() const override { return std::nullopt; }
    void setFrame(Rect frame, bool) override { frame_ = frame; }
    void setContentSize(Size size) override { frame_.size = size; }
    void center() override {}
    void orderFrontRegardless() override {}
    void makeKeyWindow() override {}
    bool isKeyWindow() const override { return false; }
    void close() override {}

private:
    Rect frame_;
    WindowStyleMask style_;
};

class NullWindowFactory final : public WindowFactory {
public:
    std::shared_ptr<ContentWindow> makeWindow(Rect contentRect, WindowStyleMask style, BackingStoreType,
                                              bool) override {
        auto janela = std::make_shared<NullWindow>(contentRect, style);
        janela->hidesOnDeactivate = false;
        return janela;
    }
    std::shared_ptr<Panel> makePanel(Rect contentRect, WindowStyleMask style, BackingStoreType,
                                     bool) override {
        return std::make_shared<NullWindow>(contentRect, style);
    }
};

}  // namespace plataforma::nula
