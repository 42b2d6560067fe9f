/*
 * Turns the outcome of one bounded read of a small file into three cases: read, absent, or refused
 * with a reason in words.
 */
#include "Simulador/ArquivoDoSimulador.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include "Plataforma/Simulada/Storage/FileOperations.h"
#include "Plataforma/Simulada/Storage/RegularFile.h"

namespace quandri_sim {

ArquivoDoSimulador lerArquivoDoSimulador(const std::filesystem::path& caminho, std::size_t limite) {
    using plataforma::simulada::RegularFileRead;
    ArquivoDoSimulador lido;
    // Fills in the refusal and returns a copy of lido, so that each refusing case below is a
    // single return.
    auto recusado = [&](std::string problema) {
        lido.resultado = ArquivoDoSimulador::Resultado::recusado;
        lido.problema = std::move(problema);
        return lido;
    };
    plataforma::simulada::FileOperations arquivos;
    auto leitura = plataforma::simulada::readRegularFile(arquivos, caminho.string(), O_NOFOLLOW, limite);
    switch (leitura.outcome) {
        case RegularFileRead::Outcome::missing:
            // Still as constructed: ausente, with no problem text, which lets a caller tell a file
            // that is not there from one that was refused.
            return lido;
        case RegularFileRead::Outcome::failed:
            // O_NOFOLLOW answers ELOOP for a link under the name.
            if (leitura.error == ELOOP) return recusado("is a link");
            return recusado(std::string("cannot be read (") + leitura.call + ": " +
                            plataforma::simulada::describeErrno(leitura.error) + ")");
        case RegularFileRead::Outcome::notRegular:
            return recusado("is not a regular file (" +
                            plataforma::simulada::describeFileKind(leitura.info.st_mode) + ")");
        case RegularFileRead::Outcome::tooLarge:
            return recusado("is larger than " + std::to_string(limite) + " bytes");
        case RegularFileRead::Outcome::read:
            break;
    }
    // Only a completed read gets here, as the other cases return. An empty file is therefore lido
    // with empty content, not ausente.
    lido.resultado = ArquivoDoSimulador::Resultado::lido;
    lido.conteudo.assign(leitura.bytes.begin(), leitura.bytes.end());
    return lido;
}

}  // namespace quandri_sim
