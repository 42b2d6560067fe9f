#pragma once

#include <memory>

#include "Plataforma/Image.h"

// The maker's brand mark: the maker's name in square-cut strokes with an amber full stop, drawn at
// 4.387 times as wide as it is high. Each is made once per process, on first use.
namespace tessela::MarcaMarovel {

inline constexpr double proporcao = 4.387;

// For light grounds: near-black ink.
std::shared_ptr<plataforma::Image> clara();
// For dark grounds: bone-white ink.
std::shared_ptr<plataforma::Image> negativa();

}  // namespace tessela::MarcaMarovel
