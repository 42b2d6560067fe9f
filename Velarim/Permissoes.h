#pragma once

#include <string>
#include <vector>

// The two privacy permissions the app needs, which only the person can grant in System Settings.
// Every answer is read afresh from the system; a new grant applies only to a new process, hence
// the relaunch.
namespace velarim::Permissoes {

enum class Tipo { acessibilidade, gravacao };

// The permission's name and the alert's explanation, in the app's language.
std::string nome(Tipo tipo);
std::string explicacao(Tipo tipo);

// The missing ones, Accessibility first; asking never prompts.
std::vector<Tipo> faltando();
// Explains a missing permission and offers System Settings or a relaunch; nothing when granted.
void pedir(Tipo tipo);
// Opens the app again once this process has ended, and quits.
void reabrir();

}  // namespace velarim::Permissoes
