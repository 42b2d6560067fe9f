#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Plataforma/Image.h"
#include "Plataforma/Valores/Data.h"

// The arrow's two pictures: one-page PDF documents of 18 × 18 points built into the program.
namespace velarim::IconesDaBarra {

// Two chevrons pointing right: the bar is expanded, a click hides.
const plataforma::Data& quandriAberta();
// Two chevrons pointing left: the bar is collapsed, a click shows.
const plataforma::Data& quandriRecolhida();

// A template image 16 points high drawn from the PDF page at the given opacity.
std::shared_ptr<plataforma::Image> imagem(const plataforma::Data& pdf, plataforma::CGFloat opacidade,
                                          std::optional<std::string> descricao);

}  // namespace velarim::IconesDaBarra
