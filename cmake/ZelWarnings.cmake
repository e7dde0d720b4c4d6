# Our own code builds without warnings; third-party headers come in as system includes. A packager
# builds with their own flags and compiler, so warnings become errors only for developers and CI
# (ZEL_WERROR, which test.sh and .ci/run turn on).
option(ZEL_WERROR "Treat compiler warnings as errors" OFF)

function(zel_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic
        -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Wunused
        -Woverloaded-virtual
        -Wformat=2 -Wimplicit-fallthrough)
    if(ZEL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
