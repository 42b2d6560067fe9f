#pragma once

#include <string>
#include <vector>

#include "Plataforma/Valores/Data.h"
#include "Plataforma/Valores/Date.h"

// The kit's support service, its side of crash reports: those macOS leaves in
// ~/Library/Logs/DiagnosticReports, as the kit reads them. They are outside input: any file may sit
// there under a report's name.
namespace tessela::Suporte {

// At most this much of a report is read: its header line is short.
inline constexpr std::size_t bytesLidos = 4096;

// The crash reports of the executable (Name-<digit>….ips, hidden files left out) modified strictly
// after the date, oldest first, as paths.
std::vector<std::string> relatoriosDeErro(const std::string& pasta, const std::string& executavel,
                                          plataforma::Date depoisDe);
// Whether the file is an application crash report. Only a regular file is read, opened so that a
// FIFO or a device cannot block, and no more than bytesLidos of it.
bool eErro(const std::string& arquivo);
// Whether the first bytes of a report say it is an application crash: the first non-empty line
// is a JSON object whose "bug_type" is the text "309".
bool cabecalhoDeQueda(const plataforma::Data& inicio);
// Whether a file name is one of the executable's reports.
bool nomeDeRelatorio(const std::string& nome, const std::string& executavel);

}  // namespace tessela::Suporte
