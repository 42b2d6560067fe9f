// The suite's main: the bench's platform, installed around every case.

#include <gtest/gtest.h>

#include "tests/conformidade/Bancada.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    conformidade::montarBancada();
    int resultado = RUN_ALL_TESTS();
    conformidade::desmontarBancada();
    return resultado;
}
