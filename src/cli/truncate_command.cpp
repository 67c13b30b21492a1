// Truncate: the station file cut behind a stored day, with a backup of the whole.
#include "cli/truncate_command.h"

#include <optional>

#include "cli/exit_status.h"
#include "cli/import_rows.h"
#include "cli/replace_import.h"
#include "cli/station_name.h"
#include "records/date_text.h"
#include "store/deferred_signals.h"
#include "records/station_editor.h"
#include "records/station_file.h"
#include "store/deferred_signals.h"

namespace cli {

namespace {

// The mend of a damaged file: the whole days up to `after` kept, the rest with the damage gone.
int cutOffDamage(records::StationEditor& editor, std::size_t kept, const std::string& shownName,
                 const records::Date& after, CommandOutput& output) {
  const long damageLine = editor.damageLine();
  editor.cutOffDamage(kept);
  std::string backup;
  if (store::WriteResult written = editor.commit(backup); !written.ok) {
    output.error(written.reason);
    return kExitBadData;
  }
  output.write(shownName + ": cortado depois de " + records::formatDate(after) +
               ", com a parte danificada desde a linha " + std::to_string(damageLine) + "; o último dia agora é " +
               records::formatDate(after) + "; o arquivo anterior ficou em " + backup + "\n");
  return output.finishAfterWrite() ? kExitOk : kExitBadData;
}

}  // namespace

int runTruncate(const Invocation& invocation, CommandOutput& output) {
  std::optional<std::string> name = existingStationFile(invocation.location, output, StationUse::write);
  if (!name) return kExitBadData;
  const std::string& shownName = *name;
  // An interrupt from here on ends the command before the commit or after its report.
  store::DeferredSignals deferred;
  // Under the station file's lock from here.
  records::StationEditor editor(*name);
  // A damaged file may be cut behind a whole day before the damage: that mends it.
  if (!editor.status().ok && !(editor.damaged() && !editor.days().empty())) {
    output.error(editor.status().reason);
    return kExitBadData;
  }
  warnOfLeftover(editor.leftover(), *name, output);
  const records::Date& after = *invocation.afterDate;
  const std::vector<records::StoredDay>& days = editor.days();
  const std::optional<std::size_t> index = editor.find(after);
  if (!index && editor.damaged()) {  // the day named is not before the damage
    output.error(editor.status().reason);
    return kExitBadData;
  }
  if (!index) {
    std::string reason = shownName + ": a data " + records::formatDate(after);
    if (editor.storedTwice(after))
      reason += " está gravada mais de uma vez: depois de qual cortar?";
    else if (days.empty())
      reason += " não está gravada: o arquivo não tem dias";
    else
      reason += " não está gravada (o arquivo vai de " + records::formatDate(days.front().date) + " a " +
                records::formatDate(days.back().date) + ")";
    output.error(reason);
    return kExitBadData;
  }

  const std::size_t kept = *index + 1;
  if (editor.damaged()) return cutOffDamage(editor, kept, shownName, after, output);
  if (kept == days.size()) {
    output.write(shownName + ": nenhum dia depois de " + records::formatDate(after) +
                 "; o arquivo ficou como estava\n");
    return output.finish() ? kExitOk : kExitBadData;
  }
  editor.keepFirst(kept);
  std::string backup;
  if (store::WriteResult written = editor.commit(backup); !written.ok) {
    output.error(written.reason);
    return kExitBadData;
  }
  output.write(shownName + ": " + countText(static_cast<long>(days.size() - kept), "dia removido", "dias removidos") +
               ", de " + records::formatDate(days[kept].date) + " a " + records::formatDate(days.back().date) +
               "; o último dia agora é " + records::formatDate(after) + "; o arquivo anterior ficou em " + backup +
               "\n");
  return output.finishAfterWrite() ? kExitOk : kExitBadData;
}

}  // namespace cli
