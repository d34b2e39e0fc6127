# GCC's flow warnings misfire on sanitizer-instrumented code (std::variant reads "maybe uninitialized"); the
# debug and release builds keep them.
if(TV_SANITIZE STREQUAL "address-undefined")
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
elseif(TV_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=thread)
elseif(NOT TV_SANITIZE STREQUAL "")
    message(FATAL_ERROR "Unknown TV_SANITIZE value '${TV_SANITIZE}'")
endif()
