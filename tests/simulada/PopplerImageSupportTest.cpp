/*
 * Checks what PopplerImageSupport makes of the bytes of documents: the first page's bounds, an
 * image with its size, or nothing when they cannot be read. The valid PDFs are written in memory
 * by cairo and the damaged ones are cut from them or typed by hand. One SVG is also drawn on a
 * canvas, to check its scale and place by colour.
 */
#include <array>
#include <cairo-pdf.h>
#include <gtest/gtest.h>
#include <string>

#include "Plataforma/Simulada/Windows/CairoCanvas.h"
#include "Plataforma/Simulada/Windows/CairoGraphicsContext.h"
#include "Plataforma/Simulada/Windows/PopplerImageSupport.h"

namespace plataforma::simulada {
namespace {

// A real one-page PDF of the given size, written by cairo.
Data pdfOfSize(double width, double height) {
    Data bytes;
    // Cairo calls this for each piece of output, with the address of bytes as its first argument.
    // It captures nothing, as it has to convert to a plain function pointer.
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
    // Finishing writes out the rest of the document through the callback, so it must come before
    // bytes is returned.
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
    // Keeps only the first 40 bytes, so the file starts like a PDF but has no end.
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

// Images from the bytes of an image file: PDF documents and SVG documents, nothing else.
TEST(PopplerImageSupport, makesImagesOfPdfAndSvgDocumentsAtTheirOwnSize) {
    PopplerImageSupport suporte;
    auto pdf = suporte.imageWithData(pdfOfSize(18, 14));
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->size(), (Size{18, 14}));

    const std::string caixa = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 438.7 100">)"
                              R"(<rect x="400" y="50" width="38.7" height="50" fill="#FF9F0A"/></svg>)";
    auto svg = suporte.imageWithData(Data(caixa.begin(), caixa.end()));
    ASSERT_TRUE(svg);
    EXPECT_NEAR(svg->size().width, 438.7, 1e-4);
    EXPECT_EQ(svg->size().height, 100);
    // Points and pixels both count as one unit here: 20pt by 10px gives 20 by 10.
    const std::string medida = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20pt" height="10px"/>)";
    EXPECT_EQ(suporte.imageWithData(Data(medida.begin(), medida.end()))->size(), (Size{20, 10}));

    // Drawn into a picture: the box at the bottom right, amber; the rest clear.
    CairoCanvas tela({87.74, 20}, 2);
    {
        CairoGraphicsContext contexto(tela.cairo());
        EXPECT_TRUE(svg->drawInRect(contexto, Rect::make(0, 0, 87.74, 20)));
    }
    // The drawing is a fifth of the original: 438.7 becomes 87.74 and the box starts at 400 / 5 =
    // 80. SVG's y grows downwards, so the box fills the lower half, 0 to 10 here; (85, 3) is
    // inside it and (40, 17) outside.
    EXPECT_EQ(tela.colorAt({85, 3}).alpha, 1);
    EXPECT_NEAR(tela.colorAt({85, 3}).green, 159 / 255.0, 0.01);
    EXPECT_EQ(tela.colorAt({40, 17}).alpha, 0);

    // The html text is well-formed markup, so being XML is not enough to count as an image.
    for (std::string lixo : {"", "not an image", "<svg", "<html><body/></html>", "%PDF-1.4 truncated"})
        EXPECT_EQ(suporte.imageWithData(Data(lixo.begin(), lixo.end())), nullptr) << lixo;
}

}  // namespace
}  // namespace plataforma::simulada
