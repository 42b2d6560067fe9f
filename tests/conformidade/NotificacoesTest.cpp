// Notifications posted on the main thread reach their observers inside the post; an observer for
// an object hears only the posts about it; the defaults announce their own changes as they happen.

#include <gtest/gtest.h>
#include <string>

#include "Plataforma/Platform.h"

namespace conformidade {
namespace {

using namespace plataforma;

TEST(Notificacoes, aPostOnTheMainThreadRunsEveryObserverBeforeItReturns) {
    int todos = 0, doA = 0;
    const int a = 0, b = 0;
    auto deTodos = defaultCenter().addObserver("conformidade.mudou", [&] { ++todos; });
    auto soDeA = defaultCenter().addObserver("conformidade.mudou", &a, [&] { ++doA; });
    defaultCenter().post("conformidade.mudou", &a);
    EXPECT_EQ(todos, 1);
    EXPECT_EQ(doA, 1);
    defaultCenter().post("conformidade.mudou", &b);
    EXPECT_EQ(todos, 2);
    EXPECT_EQ(doA, 1) << "an observer for an object hears only the posts about it";
    defaultCenter().post("conformidade.outra");
    EXPECT_EQ(todos, 2);

    deTodos.remove();
    defaultCenter().post("conformidade.mudou", &a);
    EXPECT_EQ(todos, 2) << "a removed observation hears nothing more";
    EXPECT_EQ(doA, 2);
}

TEST(Notificacoes, aChangeOfTheStandardDefaultsIsAnnouncedInsideTheCallThatMadeIt) {
    int mudancas = 0;
    auto observacao =
        defaultCenter().addObserver(std::string(userDefaultsDidChangeNotification), [&] { ++mudancas; });
    standardUserDefaults().setObject("conformidade.anunciada", 1);
    EXPECT_GE(mudancas, 1);
    const int antes = mudancas;
    standardUserDefaults().removeObjectForKey("conformidade.anunciada");
    EXPECT_GT(mudancas, antes);
}

}  // namespace
}  // namespace conformidade
