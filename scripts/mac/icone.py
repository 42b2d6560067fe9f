#!/usr/bin/env python3
"""Draws Quandri's app icon and writes it as an .icns file: a dark rounded square with a light menu
bar across its top (three icons and the amber arrow on it) and a large amber arrow below, the
collapse the app is about. Drawn from shapes at every size the format holds, each pixel covered
analytically (signed distances), so the small sizes stay sharp. Standard library only, so that the
build runs it on Linux and on a Mac alike.

    icone.py <out.icns>
"""

import math
import struct
import sys
import zlib

FUNDO_ALTO = (0x2B, 0x3A, 0x55)
FUNDO_BAIXO = (0x12, 0x18, 0x26)
BARRA = (0xE9, 0xED, 0xF3)
AMBAR = (0xF2, 0xA9, 0x3B)

# The icon's square on the canvas, as macOS's app icons leave a margin around it.
QUADRADO = (0.1, 0.1, 0.9, 0.9)
RAIO = 0.18


def retangulo_arredondado(x, y, caixa, raio):
    x0, y0, x1, y1 = caixa
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    qx = abs(x - cx) - ((x1 - x0) / 2 - raio)
    qy = abs(y - cy) - ((y1 - y0) / 2 - raio)
    fora = math.hypot(max(qx, 0), max(qy, 0))
    return fora + min(max(qx, qy), 0) - raio


def segmento(x, y, a, b, largura):
    ax, ay = a
    bx, by = b
    px, py = x - ax, y - ay
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - t * dx, py - t * dy) - largura / 2


def seta(x, y, pontos, largura):
    return min(segmento(x, y, pontos[i], pontos[i + 1], largura) for i in range(len(pontos) - 1))


def desenhar(lado):
    pixel = 1.0 / lado
    linhas = []
    for j in range(lado):
        y = (j + 0.5) * pixel
        linha = bytearray(b"\x00")  # PNG filter: none
        for i in range(lado):
            x = (i + 0.5) * pixel

            def cobertura(distancia):
                return max(0.0, min(1.0, 0.5 - distancia / pixel))

            fundo = cobertura(retangulo_arredondado(x, y, QUADRADO, RAIO))
            if fundo <= 0:
                linha += b"\x00\x00\x00\x00"
                continue
            t = (y - QUADRADO[1]) / (QUADRADO[3] - QUADRADO[1])
            cor = [a + (b - a) * t for a, b in zip(FUNDO_ALTO, FUNDO_BAIXO)]

            def pintar(tinta, quanto):
                for k in range(3):
                    cor[k] = cor[k] * (1 - quanto) + tinta[k] * quanto

            # The menu bar, inside the square's rounded top.
            pintar(BARRA, cobertura(max(y - 0.26, 0.1 - y)) * 0.95)
            for cx in (0.62, 0.70, 0.78):
                pintar(FUNDO_ALTO, cobertura(math.hypot(x - cx, y - 0.18) - 0.026))
            pintar(AMBAR, cobertura(seta(x, y, [(0.535, 0.142), (0.495, 0.18), (0.535, 0.218)], 0.024)))
            pintar(AMBAR, cobertura(seta(x, y, [(0.6, 0.40), (0.4, 0.575), (0.6, 0.75)], 0.095)))
            linha += bytes(int(round(c)) for c in cor) + bytes([int(round(255 * fundo))])
        linhas.append(bytes(linha))
    return png(lado, b"".join(linhas))


def png(lado, dados):
    def pedaco(tipo, conteudo):
        return struct.pack(">I", len(conteudo)) + tipo + conteudo + struct.pack(">I", zlib.crc32(tipo + conteudo))

    cabecalho = struct.pack(">IIBBBBB", lado, lado, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + pedaco(b"IHDR", cabecalho) + pedaco(b"IDAT", zlib.compress(dados, 9)) +
            pedaco(b"IEND", b""))


# The .icns element types that hold PNG data, by pixel size (the @2x types share a size's pixels).
TIPOS = {16: [b"icp4"], 32: [b"icp5", b"ic11"], 64: [b"icp6", b"ic12"], 128: [b"ic07"],
         256: [b"ic08", b"ic13"], 512: [b"ic09", b"ic14"], 1024: [b"ic10"]}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: icone.py <out.icns>")
    elementos = b""
    for lado, tipos in TIPOS.items():
        imagem = desenhar(lado)
        for tipo in tipos:
            elementos += tipo + struct.pack(">I", 8 + len(imagem)) + imagem
    with open(sys.argv[1], "wb") as saida:
        saida.write(b"icns" + struct.pack(">I", 8 + len(elementos)) + elementos)


if __name__ == "__main__":
    main()
