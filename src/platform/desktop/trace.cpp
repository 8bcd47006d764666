#include "platform/desktop/trace.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <span>

#include <cxxabi.h>
#include <dlfcn.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>

#include "platform/desktop/c_handle.hpp"

namespace zuvelo::desktop {
namespace {

struct Throw {
    const void* exception = nullptr;
    std::array<void*, 48> returnAddresses{};
    int depth = 0;
};

// The newest first. Others may be thrown and caught while an exception is on its way or being handled.
thread_local std::array<Throw, 8> recentThrows;

const Throw& throwBeingHandled() {
    try {
        throw;
    } catch (const std::exception& exception) {
        const auto match =
            std::ranges::find(recentThrows, dynamic_cast<const void*>(&exception), &Throw::exception);
        return match != recentThrows.end() ? *match : recentThrows.front();
    } catch (...) {
        return recentThrows.front();
    }
}

// The function names of this program and its libraries.
class Symbols {
public:
    Symbols() {
        dwfl_linux_proc_report(modules_.get(), getpid());
        dwfl_report_end(modules_.get(), nullptr, nullptr);
    }

    std::string callerAt(const void* returnAddress) const {
        // After a call that never returns, the return address may already lie in the next function.
        const Dwarf_Addr call = reinterpret_cast<Dwarf_Addr>(returnAddress) - 1;
        const char* symbol = dwfl_module_addrname(dwfl_addrmodule(modules_.get(), call), call);
        if (symbol == nullptr) return "?";
        const CHandle<char, std::free> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr));
        return name ? name.get() : symbol;
    }

private:
    // The usual search for separate debug files could go out to the network.
    static constexpr Dwfl_Callbacks kOwnFilesOnly{.find_elf = dwfl_linux_proc_find_elf,
                                                  .find_debuginfo = [](auto...) { return -1; }};

    CHandle<Dwfl, dwfl_end> modules_{dwfl_begin(&kOwnFilesOnly)};
};

}  // namespace

// A catch block runs when the stack is already unwound. So this takes the place of the runtime's
// __cxa_throw, which every throw goes through, also one inside a library, and notes the stack first.
[[noreturn]] void noteAndThrow(void* exception, void* type, void (*destroy)(void*)) asm("__cxa_throw");

void noteAndThrow(void* exception, void* type, void (*destroy)(void*)) {
    std::shift_right(recentThrows.begin(), recentThrows.end(), 1);
    Throw& noted = recentThrows.front();
    noted.exception = exception;
    noted.depth = backtrace(noted.returnAddresses.data(), noted.returnAddresses.size());

    reinterpret_cast<decltype(&noteAndThrow)>(dlsym(RTLD_NEXT, "__cxa_throw"))(exception, type, destroy);
    std::abort();
}

std::string exceptionTrace() {
    if (!std::current_exception()) return "";
    const Throw& thrown = throwBeingHandled();
    const Symbols symbols;
    std::string trace;
    for (const void* address : std::span(thrown.returnAddresses).first(thrown.depth)) {
        const std::string function = symbols.callerAt(address);
        if (function == "__cxa_throw") {
            trace.clear();  // Up to here it is the noting itself.
        } else {
            trace += trace.empty() ? function : "\n" + function;
        }
    }
    return trace;
}

}  // namespace zuvelo::desktop
