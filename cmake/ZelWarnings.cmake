# Warnings are errors in our own code; third-party headers come in as system includes.
function(zel_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Werror
        -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Wunused
        -Woverloaded-virtual
        -Wformat=2 -Wimplicit-fallthrough)
endfunction()
