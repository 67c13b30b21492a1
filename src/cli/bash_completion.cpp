// Writing the bash completion script.
#include "cli/bash_completion.h"

#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "eto/eto_method.h"

namespace cli {

namespace {

// Assembles the completion script as text from the command table and the ETo method names. The
// script completes the first word from the command names; after that it looks up the command's
// options, then tries the value of the preceding option, then option names, and last the
// positional arguments. Each stage returns once it applies, so their order matters. Word lists are
// joined by spaces because the shell splits them there, so no entry may itself contain one.
std::string joined(const std::vector<std::string_view>& words) {
  std::string text;
  for (std::string_view w : words) text += (text.empty() ? "" : " ") + std::string(w);
  return text;
}

// What follows an option: its own values where the program knows them, a file name
// after --svg and config's --from, "inmet" after import's --from, nothing to offer (a date, a year, a number) otherwise.
std::string valueCompletions(const std::vector<CommandSyntax>& commands) {
  std::vector<std::string_view> others;
  for (const CommandSyntax& c : commands)
    for (std::string_view option : c.valueOptions) {
      // These have their own branches in the text below. An option given a new branch there
      // belongs in this condition too, so that it is not repeated in the shared one.
      if (option == "--method" || option == "--sep" || option == "--svg" || option == "--implausible" ||
          option == "--from")
        continue;
      // Several commands may take the same option; it is kept once, where it is first met.
      bool seen = false;
      for (std::string_view o : others) seen = seen || o == option;
      if (!seen) others.push_back(option);
    }
  // Every branch returns, even with nothing to offer, so a value is never completed as an option
  // or a station name. File names are read with mapfile, one per line, which keeps names
  // containing spaces whole.
  std::string text = "    --method) COMPREPLY=($(compgen -W \"" + joined(eto::methodNames()) +
                     "\" -- \"$cur\")); return ;;\n"
                     "    --sep) COMPREPLY=(',' '\\;'); return ;;  # typed as it must be typed: \\; for ;\n"
                     "    --implausible) COMPREPLY=($(compgen -W \"missing\" -- \"$cur\")); return ;;\n"
                     "    --svg) compopt -o filenames; mapfile -t COMPREPLY < <(compgen -f -- \"$cur\"); return ;;\n"
                     "    # --from: the archive of import, the archive file of config, a date elsewhere.\n"
                     "    --from) case ${COMP_WORDS[1]} in\n"
                     "      import) COMPREPLY=($(compgen -W inmet -- \"$cur\")) ;;\n"
                     "      config) compopt -o filenames; mapfile -t COMPREPLY < <(compgen -f -- \"$cur\") ;;\n"
                     "    esac; return ;;\n";
  // The remaining options share one branch of the form a|b) that offers nothing. With an empty
  // list the pattern would be missing and the script would not parse.
  if (!others.empty()) {
    text += "    ";
    for (std::size_t i = 0; i < others.size(); ++i) text += (i ? "|" : "") + std::string(others[i]);
    text += ") return ;;\n";
  }
  return text;
}

}  // namespace

std::string bashCompletionScript() {
  const std::vector<CommandSyntax> commands = commandSyntax();
  std::vector<std::string_view> names;
  names.reserve(commands.size());
  for (const CommandSyntax& c : commands) names.push_back(c.name);

  std::string script =
      "# bash completion of solanta: commands, options, --method names, station files.\n"
      "# Written by the build from the program's tables (src/cli/bash_completion.cpp).\n"
      "\n"
      "_solanta() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      "  COMPREPLY=()\n"
      "  if [[ $COMP_CWORD -eq 1 ]]; then\n"
      "    COMPREPLY=($(compgen -W \"" +
      joined(names) +
      " --help --version\" -- \"$cur\"))\n"
      "    return\n"
      "  fi\n"
      "  local options takesValue\n"
      "  case ${COMP_WORDS[1]} in\n";
  // Each command gets a branch setting two lists: options holds everything to offer, while
  // takesValue holds only the options that consume the next word, which the positional count
  // needs.
  for (const CommandSyntax& c : commands) {
    std::vector<std::string_view> all = c.valueOptions;
    all.insert(all.end(), c.flagOptions.begin(), c.flagOptions.end());
    all.push_back("--help");
    script += "    " + std::string(c.name) + ") options=\"" + joined(all) + "\" takesValue=\"" +
              joined(c.valueOptions) + "\" ;;\n";
  }
  // The previous word is examined before the test for a leading dash, so a value such as -3 is not
  // mistaken for the start of an option. In the positional loop, an option in takesValue advances
  // i once more to skip its value: if --sep is listed, "import --sep , Lagoa" counts one
  // positional, and the next word is completed as a file. For config the positional stage offers
  // nothing.
  script +=
      "    --help|-h) [[ $COMP_CWORD -eq 2 ]] && COMPREPLY=($(compgen -W \"columns\" -- \"$cur\")); return ;;\n"
      "    *) return ;;\n"
      "  esac\n"
      "  case $prev in\n" +
      valueCompletions(commands) +
      "  esac\n"
      "  if [[ $cur == -* ]]; then\n"
      "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
      "    return\n"
      "  fi\n"
      "  # Which positional argument this is: the words before it, less options and their values.\n"
      "  local i positional=0\n"
      "  for ((i = 2; i < COMP_CWORD; i++)); do\n"
      "    case ${COMP_WORDS[i]} in\n"
      "      --*=*) ;;\n"
      "      --*) [[ \" $takesValue \" == *\" ${COMP_WORDS[i]} \"* ]] && ((i++)) ;;\n"
      "      *) ((positional++)) ;;\n"
      "    esac\n"
      "  done\n"
      "  compopt -o filenames\n"
      "  if [[ $positional -eq 0 && ${COMP_WORDS[1]} != config ]]; then\n"
      "    # LOCALIDADE: the station files, never Config.agm. \"Fazenda.agm\" is offered as\n"
      "    # \"Fazenda\", which names it again; a name that would not (\"A.B.agm\", \"X.AGM\") whole.\n"
      "    local file stem\n"
      "    while IFS= read -r file; do\n"
      "      [[ ${file##*/} == Config.agm ]] && continue\n"
      "      stem=${file%.agm}\n"
      "      [[ $stem != \"$file\" && ${stem##*/} != *.* ]] && file=$stem\n"
      "      COMPREPLY+=(\"$file\")\n"
      "    done < <(compgen -f -X '!*.[aA][gG][mM]' -- \"$cur\")\n"
      "  elif [[ ${COMP_WORDS[1]} == import && $positional -ge 1 ]]; then\n"
      "    mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
      "  fi\n"
      "}\n"
      "complete -F _solanta solanta\n";
  return script;
}

}  // namespace cli
