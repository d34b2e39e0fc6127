function(tv_apply_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                           -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wconversion -Wsign-conversion
                           -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
    if(TV_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
option(TV_WARNINGS_AS_ERRORS "Treat warnings as errors" OFF)
