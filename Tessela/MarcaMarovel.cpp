#include "Tessela/MarcaMarovel.h"

#include <string_view>

#include "Plataforma/ProcessWide.h"
#include "Tessela/Base64.h"

namespace tessela::MarcaMarovel {

namespace {

using plataforma::Image;

// Two SVG documents with a view box of 438.7 × 100: seven letters stroked 16 units wide in the ink
// (#0B0B0C for light grounds, #EDEBE6 for dark ones), the O an ellipse, and a 16-unit amber
// (#FF9F0A) square on the baseline at the right end.
constexpr std::string_view svgClara =
    "PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHZpZXdCb3g9IjAgMCA0MzguNyAxMDAiPjxnIGZpbGw9Im5vbmUi"
    "IHN0"
    "cm9rZT0iIzBCMEIwQyIgc3Ryb2tlLXdpZHRoPSIxNiIgc3Ryb2tlLW1pdGVybGltaXQ9IjEwIj48cGF0aCBkPSJNOCA5MlY4TDI1IDUw"
    "TDQy"
    "IDhWOTJNNjYgOTJMODcgOEwxMDggOTJNNzQgNjJIMTAwTTEzMiA5MlY4SDE1MlExNjggOCAxNjggMjlRMTY4IDUwIDE1MiA1MEgxMzJN"
    "MTUw"
    "IDUwTDE2OCA5Mk0yNTIgOEwyNzMgOTJMMjk0IDhNMzUyIDhIMzE4VjkySDM1Mk0zMTggNTBIMzQ2TTM4MCA4VjkySDQxNCIvPjxlbGxp"
    "cHNl"
    "IGN4PSIyMTEiIGN5PSI1MCIgcng9IjE3IiByeT0iNDIiLz48L2c+"
    "PHJlY3QgeD0iNDIyLjciIHk9Ijc2IiB3aWR0aD0iMTYiIGhlaWdodD0i"
    "MTYiIGZpbGw9IiNGRjlGMEEiLz48L3N2Zz4=";
constexpr std::string_view svgNegativa =
    "PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHZpZXdCb3g9IjAgMCA0MzguNyAxMDAiPjxnIGZpbGw9Im5vbmUi"
    "IHN0"
    "cm9rZT0iI0VERUJFNiIgc3Ryb2tlLXdpZHRoPSIxNiIgc3Ryb2tlLW1pdGVybGltaXQ9IjEwIj48cGF0aCBkPSJNOCA5MlY4TDI1IDUw"
    "TDQy"
    "IDhWOTJNNjYgOTJMODcgOEwxMDggOTJNNzQgNjJIMTAwTTEzMiA5MlY4SDE1MlExNjggOCAxNjggMjlRMTY4IDUwIDE1MiA1MEgxMzJN"
    "MTUw"
    "IDUwTDE2OCA5Mk0yNTIgOEwyNzMgOTJMMjk0IDhNMzUyIDhIMzE4VjkySDM1Mk0zMTggNTBIMzQ2TTM4MCA4VjkySDQxNCIvPjxlbGxp"
    "cHNl"
    "IGN4PSIyMTEiIGN5PSI1MCIgcng9IjE3IiByeT0iNDIiLz48L2c+"
    "PHJlY3QgeD0iNDIyLjciIHk9Ijc2IiB3aWR0aD0iMTYiIGhlaWdodD0i"
    "MTYiIGZpbGw9IiNGRjlGMEEiLz48L3N2Zz4=";

plataforma::ProcessWide<std::shared_ptr<Image>> imagemClara;
plataforma::ProcessWide<std::shared_ptr<Image>> imagemNegativa;

std::shared_ptr<Image> feita(std::shared_ptr<Image>& guardada, std::string_view base64) {
    if (!guardada) {
        if (auto bytes = decodificarBase64(base64)) guardada = Image::withData(*bytes);
    }
    return guardada;
}

}  // namespace

std::shared_ptr<Image> clara() { return feita(*imagemClara, svgClara); }
std::shared_ptr<Image> negativa() { return feita(*imagemNegativa, svgNegativa); }

}  // namespace tessela::MarcaMarovel
