# Compiles a probe file with exactly the flags one of the build's targets compiles its own sources
# with, read from the build's compile_commands.json, and checks the outcome:
#   cmake -DCOMANDOS=compile_commands.json -DALVO=target -DSONDA=file.cpp [-DESPERA=regex] -P this
# With ESPERA the compilation must fail with a message that matches it; without, it must succeed.

file(READ ${COMANDOS} json)
string(JSON quantos LENGTH "${json}")
math(EXPR ultimo "${quantos} - 1")
foreach(i RANGE ${ultimo})
  string(JSON comando GET "${json}" ${i} command)
  if(comando MATCHES " -o [^ ]*CMakeFiles/${ALVO}\\.dir/")
    string(JSON pasta GET "${json}" ${i} directory)
    break()
  endif()
  unset(comando)
endforeach()
if(NOT DEFINED comando)
  message(FATAL_ERROR "no source of ${ALVO} in ${COMANDOS}")
endif()

# The same command without its output, dependency file and source; the probe only goes as far as
# the compiler's checks.
separate_arguments(partes UNIX_COMMAND "${comando}")
set(argumentos)
set(pular FALSE)
foreach(parte ${partes})
  if(pular)
    set(pular FALSE)
  elseif(parte MATCHES "^-(o|c|MT|MF)$")
    set(pular TRUE)
  elseif(NOT parte STREQUAL "-MD")
    list(APPEND argumentos ${parte})
  endif()
endforeach()

execute_process(COMMAND ${argumentos} -fsyntax-only ${SONDA} WORKING_DIRECTORY ${pasta}
                RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(DEFINED ESPERA)
  if(resultado EQUAL 0)
    message(FATAL_ERROR "${SONDA} compiled as ${ALVO}, and should not have")
  endif()
  if(NOT saida MATCHES "${ESPERA}")
    message(FATAL_ERROR "${SONDA} failed as ${ALVO} without saying \"${ESPERA}\":\n${saida}")
  endif()
elseif(NOT resultado EQUAL 0)
  message(FATAL_ERROR "${SONDA} should compile as ${ALVO}:\n${saida}")
endif()
