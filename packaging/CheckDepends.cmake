# Run by cpack once the package is written (CPACK_POST_BUILD_SCRIPTS): a
# package whose Depends lacks the libraries the program links would install
# and then not start, so it is removed and the run fails. CPack itself only
# warns, or says nothing, when dpkg-shlibdeps or file is missing.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND dpkg-deb --field ${package} Depends
                  OUTPUT_VARIABLE depends RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(missing "")
  foreach(library IN LISTS CPACK_TEMPIREL_LINKED_PACKAGES)
    if(NOT result EQUAL 0 OR NOT depends MATCHES "(^|, )${library}[ ,]|(^|, )${library}$")
      list(APPEND missing ${library})
    endif()
  endforeach()
  if(missing)
    file(REMOVE ${package})
    find_program(shlibdeps dpkg-shlibdeps)
    if(NOT shlibdeps)
      set(why "dpkg-shlibdeps is missing: install the package dpkg-dev")
    else()
      set(why "dpkg-shlibdeps did not name them")
    endif()
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "The package's library dependencies could not be worked out (${why}); its Depends, "
                        "'${depends}', lacks ${missing}. No package was written.")
  endif()
endforeach()
