#include <array>
#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include "Plataforma/Simulada/PopplerImageSupport.h"

namespace plataforma::simulada {
namespace {

// A real one-page PDF of the given size, written by cairo.
Data pdfOfSize(double width, double height) {
    Data bytes;
    auto escrever = [](void* destino, const unsigned char* dados, unsigned int tamanho) {
        auto* saida = static_cast<Data*>(destino);
        saida->insert(saida->end(), dados, dados + tamanho);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* superficie = cairo_pdf_surface_create_for_stream(escrever, &bytes, width, height);
    cairo_t* cr = cairo_create(superficie);
    cairo_rectangle(cr, 1, 1, width / 2, height / 2);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_finish(superficie);
    cairo_surface_destroy(superficie);
    return bytes;
}

TEST(PopplerImageSupport, readsTheFirstPagesSizeInPoints) {
    EXPECT_EQ(PopplerImageSupport().pdfPageBounds(pdfOfSize(18, 14)), Rect::make(0, 0, 18, 14));
}

TEST(PopplerImageSupport, anythingButAReadableDocumentIsAbsent) {
    Data pela = pdfOfSize(18, 14);
    Data metade(pela.begin(), pela.begin() + static_cast<std::ptrdiff_t>(pela.size() / 2));
    Data semFim = pela;
    semFim.resize(40);
    const auto Cases = std::array{
        Data{},
        dataFromText("%PDF-1.4"),
        dataFromText("%PDF-1.7\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF"),
        dataFromText(std::string(4096, '\xff')),
        metade,
        semFim,
    };
    for (const auto& bytes : Cases) EXPECT_FALSE(PopplerImageSupport().pdfPageBounds(bytes)) << bytes.size();
}

}  // namespace
}  // namespace plataforma::simulada
