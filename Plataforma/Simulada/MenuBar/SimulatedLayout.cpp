#include "Plataforma/Simulada/MenuBar/SimulatedLayout.h"

#include <algorithm>

#include "Plataforma/Simulada/Machine/MainThread.h"
#include "Plataforma/Views.h"

namespace plataforma::simulada {

namespace {

Size tamanhoDaPilha(const StackView& pilha) {
    const bool linha = pilha.orientation == UserInterfaceLayoutOrientation::horizontal;
    CGFloat ao = 0;
    CGFloat atraves = 0;
    const auto& filhos = pilha.subviews();
    for (const auto& filho : filhos) {
        const Size s = filho->fittingSize();
        ao += linha ? s.width : s.height;
        atraves = std::max(atraves, linha ? s.height : s.width);
    }
    if (filhos.size() > 1) ao += pilha.spacing * static_cast<CGFloat>(filhos.size() - 1);
    const EdgeInsets& m = pilha.edgeInsets;
    return linha ? Size{m.left + ao + m.right, m.top + atraves + m.bottom}
                 : Size{m.left + atraves + m.right, m.top + ao + m.bottom};
}

// The largest pinned subview with its insets; absent when none is pinned.
std::optional<Size> tamanhoDosPresos(const View& view) {
    std::optional<Size> maior;
    for (const auto& filho : view.subviews()) {
        if (!filho->edgesPinnedToSuperview) continue;
        const EdgeInsets& m = *filho->edgesPinnedToSuperview;
        const Size s = filho->fittingSize();
        const Size com{m.left + s.width + m.right, m.top + s.height + m.bottom};
        maior = Size{std::max(maior ? maior->width : 0, com.width),
                     std::max(maior ? maior->height : 0, com.height)};
    }
    return maior;
}

void arrumarPilha(StackView& pilha) {
    const bool linha = pilha.orientation == UserInterfaceLayoutOrientation::horizontal;
    const EdgeInsets& m = pilha.edgeInsets;
    const Rect dentro = Rect::make(m.left, m.bottom, pilha.frame.width() - m.left - m.right,
                                   pilha.frame.height() - m.top - m.bottom);
    // A row runs from the leading edge; a column from the top down.
    CGFloat ao = linha ? dentro.minX() : dentro.maxY();
    for (const auto& filho : pilha.subviews()) {
        const Size s = filho->fittingSize();
        if (linha) {
            filho->frame = Rect::make(ao, dentro.midY() - s.height / 2, s.width, s.height);
            ao += s.width + pilha.spacing;
        } else {
            ao -= s.height;
            filho->frame = Rect::make(dentro.midX() - s.width / 2, ao, s.width, s.height);
            ao -= pilha.spacing;
        }
    }
}

}  // namespace

Size SimulatedLayout::fittingSize(const View& view) const {
    requireMainThread("-[NSView fittingSize]");
    Size s = view.frame.size;
    if (const auto* pilha = dynamic_cast<const StackView*>(&view)) {
        s = tamanhoDaPilha(*pilha);
    } else if (auto presos = tamanhoDosPresos(view)) {
        s = *presos;
    } else if (const Size proprio = view.intrinsicContentSize(); proprio.width >= 0 || proprio.height >= 0) {
        if (proprio.width >= 0) s.width = proprio.width;
        if (proprio.height >= 0) s.height = proprio.height;
    }
    if (view.widthConstraint) s.width = *view.widthConstraint;
    if (view.heightConstraint) s.height = *view.heightConstraint;
    return s;
}

void SimulatedLayout::layoutSubtreeIfNeeded(View& view) {
    requireMainThread("-[NSView layoutSubtreeIfNeeded]");
    if (auto* pilha = dynamic_cast<StackView*>(&view)) arrumarPilha(*pilha);
    for (const auto& filho : view.subviews()) {
        if (const auto& m = filho->edgesPinnedToSuperview)
            filho->frame = Rect::make(m->left, m->bottom, view.frame.width() - m->left - m->right,
                                      view.frame.height() - m->top - m->bottom);
        layoutSubtreeIfNeeded(*filho);
    }
}

}  // namespace plataforma::simulada
