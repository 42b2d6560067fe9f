// The suite's main: the bench's platform, installed around every case. Listing the cases (as
// CTest's discovery does) sets up no platform: on a Mac that would start the shared application.

#include <gtest/gtest.h>

#include "tests/conformidade/Bancada.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    conformidade::montarBancada();
    int resultado = RUN_ALL_TESTS();
    conformidade::desmontarBancada();
    return resultado;
}
