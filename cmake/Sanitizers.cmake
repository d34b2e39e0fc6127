# GCC's flow warnings misfire on sanitizer-instrumented code (std::variant reads "maybe uninitialized"); the
# debug and release builds keep them.
if(TV_SANITIZE STREQUAL "address-undefined")
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
    # GCC 12's dynamic-type check miscompiles a call through a member-function pointer on an object held by a
    # test fixture: on the non-virtual branch it reads the object's address from a stack slot nothing wrote, and
    # the call then runs on garbage. Clang and GCC without this one check run the same code correctly, so GCC
    # builds leave it out.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fno-sanitize=vptr)
        add_link_options(-fno-sanitize=vptr)
    endif()
elseif(TV_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=thread)
elseif(NOT TV_SANITIZE STREQUAL "")
    message(FATAL_ERROR "Unknown TV_SANITIZE value '${TV_SANITIZE}'")
endif()
