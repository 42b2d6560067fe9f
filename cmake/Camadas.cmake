# The layers, enforced when a file is compiled. A target that may not include a folder gets, first
# on its own include path, a stand-in for every header of that folder whose only line is an #error
# naming the broken rule. An include written from the root ("Plataforma/Simulada/MenuBar/MenuBar.h") finds
# the stand-in before the real header, so the file stops compiling there, with the rule in the
# message. The stand-ins are private to the target: whoever links it (a test, the simulator) keeps
# its own include path.

# quandri_recusar_cabecalhos(alvo REGRA texto PASTAS pasta... ARVORES pasta...): the target's own
# sources may not include the headers directly inside the PASTAS (relative to the root; subfolders
# are not covered, so "Plataforma" leaves "Plataforma/Valores" allowed), nor any header anywhere
# beneath the ARVORES.
function(quandri_recusar_cabecalhos alvo)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "REGRA" "PASTAS;ARVORES")
  set(sombras ${CMAKE_BINARY_DIR}/camadas/${alvo})
  set(padroes)
  foreach(pasta ${arg_PASTAS})
    list(APPEND padroes GLOB ${pasta}/*.h)
  endforeach()
  foreach(pasta ${arg_ARVORES})
    list(APPEND padroes GLOB_RECURSE ${pasta}/*.h)
  endforeach()
  while(padroes)
    list(POP_FRONT padroes modo padrao)
    file(${modo} cabecalhos CONFIGURE_DEPENDS RELATIVE ${QUANDRI_RAIZ} ${QUANDRI_RAIZ}/${padrao})
    foreach(cabecalho ${cabecalhos})
      file(CONFIGURE OUTPUT ${sombras}/${cabecalho}
           CONTENT "#error \"layer rule broken by including ${cabecalho}: ${arg_REGRA}\"\n")
    endforeach()
  endwhile()
  target_include_directories(${alvo} BEFORE PRIVATE ${sombras})
endfunction()

# quandri_sem_link(alvo proibido): stops the configuration when the target links the forbidden one,
# directly or through another library.
function(quandri_sem_link alvo proibido)
  set(vistos)
  set(fila ${alvo})
  while(fila)
    list(POP_FRONT fila atual)
    if(atual IN_LIST vistos OR NOT TARGET ${atual})
      continue()
    endif()
    list(APPEND vistos ${atual})
    get_target_property(links ${atual} LINK_LIBRARIES)
    get_target_property(publicos ${atual} INTERFACE_LINK_LIBRARIES)
    foreach(link ${links} ${publicos})
      if(link STREQUAL proibido)
        message(FATAL_ERROR "layer rule: ${alvo} may not link ${proibido} (through ${atual})")
      endif()
      list(APPEND fila ${link})
    endforeach()
  endwhile()
endfunction()
