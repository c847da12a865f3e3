/*
 * Turns the command line into a TSimOptions and derives the seeds that separate chains and deals.
 * ParseSimOptions walks the arguments once, splitting, checking and storing each, and looks at
 * combinations only after the last one, so the order of options does not matter. Errors leave as
 * EZolvarError, and a caller gets either complete options or none. ChainSeed is a pure function of
 * its two arguments, which lets any thread work out the seed of its own piece of work.
 */
#include "sim/simoptions.h"

#include <charconv>
#include <limits>
#include <set>

#include "common/error.h"

namespace zolvar {

namespace {

// Digits only: no sign, no blanks, nothing after them.
bool ParseUnsigned(const std::string& text, std::uint64_t& value) {
    // The first character is checked here; from_chars then stops at the first non-digit and
    // reports a number too large for 64 bits. So "12x" fails because text is left over, while
    // "007" passes as 7.
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end;
}

constexpr std::uint64_t MaxJobs = 256;
// The largest int, so that the cast at the end of Count cannot lose anything.
constexpr auto MaxCount = static_cast<std::uint64_t>(std::numeric_limits<int>::max());

// A number from 1 to max; what names it in the message.
int Count(const std::string& value, const std::string& what, std::uint64_t max) {
    std::uint64_t number = 0;
    // An empty value, as in "--hands=", fails to parse and gets the same message as 0 or a number
    // that is too large.
    if (!ParseUnsigned(value, number) || number < 1 || number > max) {
        throw EZolvarError(what + " musí být celé číslo od 1 do " + std::to_string(max) + ": '" +
                           value + "'.");
    }
    return static_cast<int>(number);
}

}  // namespace

// For one seed, different indexes from 1 up give different results: the multipliers are odd and
// the shifts with XOR can be undone, so no step maps two values to one. The arithmetic is unsigned
// and wraps at 64 bits by definition. Changing any step changes the hands that a given --seed
// plays.
std::uint64_t ChainSeed(std::uint64_t seed, int chain) {
    if (chain == 0) return seed;
    // SplitMix64 of the seed and the index: nearby seeds and indexes give
    // unrelated generators.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(chain);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The defaults quoted in this text are typed by hand and must be kept equal to those in
// TSimOptions, as must the option names to those in ParseSimOptions.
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
           "  --jobs N         počet vláken (výchozí: jedno na každé jádro); výstup na něm\n"
           "                   nezávisí\n"
           "  --chain N        her v jednom řetězci (výchozí 1000): každý řetězec začíná\n"
           "                   novým balíčkem a semínkem odvozeným od --seed\n"
           "  --match HRÁČ     duplikátní zápas: každé rozdání odehrají tři běžní hráči\n"
           "                   a pak HRÁČ (strong = silný, random = náhodné karty) postupně\n"
           "                   na každém místě; vypíše jeho zisk místo záznamu her\n"
           "  --summary SOUBOR výsledek zápasu také jako JSON do souboru\n"
           "  --help           vypíše tuto nápovědu\n";
}

TSimOptions ParseSimOptions(const std::vector<std::string>& args) {
    TSimOptions options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        // Only the first '=' splits, so "--out=a=b" names the file "a=b". An argument without the
        // leading "--" is left whole and is refused below.
        if (const std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != name.npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            hasValue = true;
        }
        const bool takesValue = name == "--hands" || name == "--seed" || name == "--deal" ||
                                name == "--out" || name == "--jobs" || name == "--chain" ||
                                name == "--match" || name == "--summary";
        const bool isFlag = name == "--deterministic" || name == "--help";
        if (!takesValue && !isFlag) {
            // Both cases are errors; a leading dash only decides whether the message speaks of an
            // unknown option or of a stray argument.
            if (name.rfind("-", 0) == 0) {
                throw EZolvarError("Neznámá volba '" + name +
                                   "'. Nápovědu vypíše zolvar-sim --help.");
            }
            throw EZolvarError("Nečekaný argument '" + name +
                               "'. Nápovědu vypíše zolvar-sim --help.");
        }
        // The name is compared without its value, so "--hands=5 --hands 6" is refused as well.
        if (!seen.insert(name).second) throw EZolvarError("Volba " + name + " je zadána dvakrát.");
        if (isFlag) {
            if (hasValue) throw EZolvarError("Volba " + name + " nemá hodnotu.");
            (name == "--help" ? options.Help : options.Deterministic) = true;
            continue;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) throw EZolvarError("Volbě " + name + " chybí hodnota.");
            // The next argument is taken as it is, even if it looks like an option: "--out --help"
            // asks for a file named "--help". The increment keeps the loop from reading it again.
            value = args[++i];
        }
        std::uint64_t number = 0;
        if (name == "--hands") {
            options.Hands = Count(value, "Počet her (--hands)", MaxCount);
        } else if (name == "--jobs") {
            options.Jobs = Count(value, "Počet vláken (--jobs)", MaxJobs);
        } else if (name == "--chain") {
            options.Chain = Count(value, "Délka řetězce (--chain)", MaxCount);
        } else if (name == "--seed") {
            if (!ParseUnsigned(value, number)) {
                throw EZolvarError("Semínko (--seed) musí být celé nezáporné číslo: '" + value +
                                   "'.");
            }
            // Zero is a valid seed, which is why this option does not go through Count.
            options.Seed = number;
        } else if (name == "--match") {
            if (value != "strong" && value != "random") {
                throw EZolvarError("Soupeř zápasu (--match) musí být strong nebo random: '" +
                                   value + "'.");
            }
            options.Match = value;
        } else if (value.empty()) {
            // Tested after the numeric options and --match, which report an empty value
            // themselves, so this message is left for the three file names.
            throw EZolvarError("Volbě " + name + " chybí jméno souboru.");
        } else if (name == "--deal") {
            options.Deal = value;
        } else if (name == "--summary") {
            options.Summary = value;
        } else {
            // Only --out is left here. A new option with a value needs a branch of its own above,
            // or its value would end up as the output file.
            options.Out = value;
        }
    }
    if (!options.Match.empty() && (!options.Deal.empty() || !options.Out.empty())) {
        throw EZolvarError(
            "Zápas (--match) hraje vlastní rozdání a nevypisuje záznam her: "
            "nelze jej spojit s --deal ani --out.");
    }
    // A summary is written only by a match, so without one the option is refused and not silently
    // ignored.
    if (!options.Summary.empty() && options.Match.empty()) {
        throw EZolvarError("Volba --summary patří k zápasu (--match).");
    }
    return options;
}

}  // namespace zolvar
