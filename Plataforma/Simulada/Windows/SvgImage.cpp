#include "Plataforma/Simulada/Windows/SvgImage.h"

#include <cmath>
#include <librsvg/rsvg.h>

#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"

namespace plataforma::simulada {

namespace {

// Larger documents are refused before they are parsed: no image the product shows comes near.
constexpr std::size_t maiorDocumento = 16u << 20;

bool tamanhoValido(double largura, double altura) {
    return std::isfinite(largura) && std::isfinite(altura) && largura > 0 && altura > 0;
}

std::optional<Size> tamanhoDe(RsvgHandle* svg) {
    double largura = 0;
    double altura = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(svg, &largura, &altura) && tamanhoValido(largura, altura))
        return Size{largura, altura};
    gboolean temLargura = FALSE;
    gboolean temAltura = FALSE;
    gboolean temCaixa = FALSE;
    RsvgLength l{};
    RsvgLength a{};
    RsvgRectangle caixa{};
    rsvg_handle_get_intrinsic_dimensions(svg, &temLargura, &l, &temAltura, &a, &temCaixa, &caixa);
    if (temCaixa && tamanhoValido(caixa.width, caixa.height)) return Size{caixa.width, caixa.height};
    return std::nullopt;
}

// The document as the platform's own image: the product draws it but does not see how it is made.
class SvgDocument final : public PlatformImage {
public:
    explicit SvgDocument(std::shared_ptr<RsvgHandle> svg) : svg_(std::move(svg)) {}

    bool drawInRect(GraphicsContext& context, Rect into) const override {
        auto* cairoContext = dynamic_cast<CairoGraphicsContext*>(&context);
        if (!cairoContext || !tamanhoValido(into.width(), into.height())) return false;
        cairo_t* cairo = cairoContext->cairo();
        cairo_save(cairo);
        // librsvg draws y down from the top left.
        cairo_translate(cairo, into.minX(), into.maxY());
        cairo_scale(cairo, 1, -1);
        RsvgRectangle janela{0, 0, into.width(), into.height()};
        GError* falha = nullptr;
        bool desenhou = rsvg_handle_render_document(svg_.get(), cairo, &janela, &falha);
        if (falha) g_error_free(falha);
        cairo_restore(cairo);
        return desenhou;
    }

private:
    std::shared_ptr<RsvgHandle> svg_;
};

}  // namespace

std::shared_ptr<Image> svgImage(const Data& document) {
    if (document.empty() || document.size() > maiorDocumento) return nullptr;
    GError* erro = nullptr;
    RsvgHandle* lido = rsvg_handle_new_from_data(document.data(), document.size(), &erro);
    if (erro) g_error_free(erro);
    if (!lido) return nullptr;
    std::shared_ptr<RsvgHandle> svg(lido, [](RsvgHandle* h) { g_object_unref(h); });
    // A point is a pixel: a document 20pt or 20px wide is an image 20 points wide.
    rsvg_handle_set_dpi(svg.get(), 72);
    auto tamanho = tamanhoDe(svg.get());
    if (!tamanho) return nullptr;
    return Image::withPlatformImage(*tamanho, std::make_shared<SvgDocument>(std::move(svg)));
}

}  // namespace plataforma::simulada
