#include "sim/simoptions.h"

#include <charconv>
#include <limits>
#include <set>

#include "common/error.h"

namespace zolvar {

namespace {

// Digits only: no sign, no blanks, nothing after them.
bool ParseUnsigned(const std::string& text, std::uint64_t& value) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end;
}

}  // namespace

const char* SimUsage() {
    return "Použití: zolvar-sim [volby]\n"
           "Odehraje hry se třemi počítačovými hráči (za člověka hraje automat) a každou\n"
           "vypíše jako jeden řádek JSON.\n"
           "\n"
           "  --hands N        počet her (výchozí 1)\n"
           "  --seed S         semínko náhody, celé nezáporné číslo (výchozí 1)\n"
           "  --deal SOUBOR    hrát rozdání ze záznamu hry (.sav), v každé hře znovu\n"
           "  --deterministic  hráči volí karty bez náhody (míchání zůstává náhodné)\n"
           "  --out SOUBOR     výstup do souboru místo na standardní výstup\n"
           "  --help           vypíše tuto nápovědu\n";
}

TSimOptions ParseSimOptions(const std::vector<std::string>& args) {
    TSimOptions options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        if (const std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != name.npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            hasValue = true;
        }
        const bool takesValue =
            name == "--hands" || name == "--seed" || name == "--deal" || name == "--out";
        const bool isFlag = name == "--deterministic" || name == "--help";
        if (!takesValue && !isFlag) {
            if (name.rfind("-", 0) == 0) {
                throw EZolvarError("Neznámá volba '" + name +
                                   "'. Nápovědu vypíše zolvar-sim --help.");
            }
            throw EZolvarError("Nečekaný argument '" + name +
                               "'. Nápovědu vypíše zolvar-sim --help.");
        }
        if (!seen.insert(name).second) throw EZolvarError("Volba " + name + " je zadána dvakrát.");
        if (isFlag) {
            if (hasValue) throw EZolvarError("Volba " + name + " nemá hodnotu.");
            (name == "--help" ? options.Help : options.Deterministic) = true;
            continue;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) throw EZolvarError("Volbě " + name + " chybí hodnota.");
            value = args[++i];
        }
        std::uint64_t number = 0;
        if (name == "--hands") {
            if (!ParseUnsigned(value, number) || number < 1 ||
                number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                throw EZolvarError("Počet her (--hands) musí být celé číslo od 1 do " +
                                   std::to_string(std::numeric_limits<int>::max()) + ": '" + value +
                                   "'.");
            }
            options.Hands = static_cast<int>(number);
        } else if (name == "--seed") {
            if (!ParseUnsigned(value, number)) {
                throw EZolvarError("Semínko (--seed) musí být celé nezáporné číslo: '" + value +
                                   "'.");
            }
            options.Seed = number;
        } else if (value.empty()) {
            throw EZolvarError("Volbě " + name + " chybí jméno souboru.");
        } else if (name == "--deal") {
            options.Deal = value;
        } else {
            options.Out = value;
        }
    }
    return options;
}

}  // namespace zolvar
