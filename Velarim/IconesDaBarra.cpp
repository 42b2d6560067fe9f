/*
 * Writes two small PDF documents as text and makes menu-bar images from them. conteudo turns
 * three-point lines into drawing operators, and documento wraps them in four numbered objects
 * followed by a table of their byte positions, measured as the text grows. quandriAberta and
 * quandriRecolhida keep the finished bytes, which imagem parses and draws whenever the image is
 * needed.
 */
#include "Velarim/IconesDaBarra.h"

#include <array>
#include <cstdio>
#include <string>

namespace velarim::IconesDaBarra {

using namespace plataforma;

namespace {

// Has to agree with the 18 by 18 MediaBox written out in documento, since conteudo turns y over
// with it.
constexpr double ladoDaPagina = 18;

// One open polyline of three points, with y measured downwards from the top of the page.
using Traco = std::array<Point, 3>;

// The middle point is the tip: x = 9 against ends at 5.25 points right. The collapsed pair has its
// tips to the left, 4.5 against 8.25.
constexpr std::array<Traco, 2> tracosAbertos = {{
    {{{5.25, 5.25}, {9, 9}, {5.25, 12.75}}},
    {{{9.75, 5.25}, {13.5, 9}, {9.75, 12.75}}},
}};
constexpr std::array<Traco, 2> tracosRecolhidos = {{
    {{{8.25, 5.25}, {4.5, 9}, {8.25, 12.75}}},
    {{{12.75, 5.25}, {9, 9}, {12.75, 12.75}}},
}};

// %g drops trailing zeros, so 9.0 is written as 9 and 12.75 stays 12.75.
std::string numero(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Black strokes 1.5 points wide, projecting square caps, miter joins, miter limit 4, on a
// transparent page. PDF's y grows upwards, so each y is turned over.
std::string conteudo(const std::array<Traco, 2>& tracos) {
    std::string c = "0 G 1.5 w 2 J 0 j 4 M\n";
    for (const auto& traco : tracos) {
        for (std::size_t i = 0; i < traco.size(); ++i) {
            // The first point moves the pen and the others draw lines: {5.25, 5.25}, {9, 9},
            // {5.25, 12.75} become "5.25 12.75 m", "9 9 l", "5.25 5.25 l".
            c += numero(traco[i].x) + " " + numero(ladoDaPagina - traco[i].y) + (i == 0 ? " m\n" : " l\n");
        }
        c += "S\n";
    }
    return c;
}

Data documento(const std::array<Traco, 2>& tracos) {
    std::string fluxo = conteudo(tracos);
    std::array<std::string, 4> objetos = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 18 18] /Resources << >> /Contents 4 0 R >>",
        "<< /Length " + std::to_string(fluxo.size()) + " >>\nstream\n" + fluxo + "endstream",
    };
    std::string pdf = "%PDF-1.4\n";
    std::array<std::size_t, 4> posicoes{};
    for (std::size_t i = 0; i < objetos.size(); ++i) {
        // Measured before the object is appended, so it is the offset of its first byte: 9 for the
        // first one, right after the nine bytes of the header line.
        posicoes[i] = pdf.size();
        pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    std::size_t inicioDaTabela = pdf.size();
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    for (auto p : posicoes) {
        char linha[24];
        // A PDF reader finds entries by a fixed width of 20 bytes, which the ten padded digits and
        // the space before the newline keep. The first entry reads "0000000009 00000 n ".
        std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", p);
        pdf += linha;
    }
    pdf += "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + std::to_string(inicioDaTabela) + "\n%%EOF\n";
    return dataFromText(pdf);
}

}  // namespace

// Built once, on first use; the bytes never change, so nothing here is state of a run.
const Data& quandriAberta() {
    static const Data pdf = documento(tracosAbertos);
    return pdf;
}

const Data& quandriRecolhida() {
    static const Data pdf = documento(tracosRecolhidos);
    return pdf;
}

std::shared_ptr<Image> imagem(const Data& pdf, CGFloat opacidade, std::optional<std::string> descricao) {
    auto representacao = PDFImageRep::imageRepWithData(pdf);
    Size tamanho{16, 16};
    // The height test also avoids dividing by zero. An 18 by 18 page gives 16 by 16, and one of 36
    // by 18 would give 32 by 16. Data that cannot be read leaves a 16 by 16 image that draws
    // nothing.
    if (representacao && representacao->bounds().height() > 0) {
        tamanho.width = 16 * (representacao->bounds().width() / representacao->bounds().height());
    }
    auto figura = Image::withDrawingHandler(tamanho, false,
                                            [representacao, opacidade](GraphicsContext& contexto, Rect r) {
                                                if (representacao)
                                                    representacao->drawInRect(contexto, r, opacidade);
                                                return true;
                                            });
    // As a template only the picture's opacity counts, and the system picks the colour to suit the
    // bar.
    figura->setTemplate(true);
    figura->setAccessibilityDescription(std::move(descricao));
    return figura;
}

}  // namespace velarim::IconesDaBarra
