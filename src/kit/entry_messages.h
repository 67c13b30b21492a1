// The messages of the data-entry dialogs (UTF-8 source text; console::cp gives the screen form).
#pragma once

#include <string_view>

#include "records/station_name.h"

namespace kit {

// A date that fails the month tests: every refusal of "Arquiva Dados", and a day above 31
// in "Inicia Arquivo"; the indented one is "Inicia Arquivo"'s for any other day or month
// beyond the calendar.
inline constexpr std::string_view kInvalidDateMessage = " Data inválida pressione <Esc> para voltar!";
inline constexpr std::string_view kDateBeyondCalendarMessage = "   Data inválida pressione <Esc> para voltar!";
// "Arquiva Dados": a valid date that is not the one the file expects.
inline constexpr std::string_view kNotExpectedDateMessage = " Data inválida pressione <Esc> para votar!";

// Config.agm cannot give the site parameters.
inline constexpr std::string_view kConfigMissingMessage =
    " Configuraçäo Config.agm inexistente pressione <Esc> para voltar!";
inline constexpr std::string_view kConfigUnreadableMessage =
    " Configuraçäo Config.agm ilegível pressione <Esc> para voltar!";
inline constexpr std::string_view kConfigDamagedMessage =
    " Configuraçäo Config.agm danificada pressione <Esc> para voltar!";

// The readings give no result that can be computed and stored.
inline constexpr std::string_view kNotComputableMessage =
    " Cálculo impossível, verifique as leituras pressione <Esc> para voltar!";

// A location whose file is the site configuration: no day is ever written there.
inline constexpr std::string_view kConfigFileAsStationMessage =
    "Config.agm é o arquivo de configuraçäo, näo de uma estaçäo!";

// A location whose file name the file system cannot take.
inline constexpr std::string_view kLocationTooLongMessage = "Nome da localidade longo demais para um nome de arquivo!";
// A location that is no plain file name of the working directory ("/", "dados/", "..").
inline constexpr std::string_view kLocationNotPlainMessage =
    "Nome da localidade inválido: sem \"/\", só um nome de arquivo!";
// A location that names one of the program's own files: a numbered backup, never written
// again, or a lock, temporary file or append note kept beside a station file.
inline constexpr std::string_view kBackupAsStationMessage = "Esta é uma cópia de segurança, näo um arquivo de estaçäo!";
inline constexpr std::string_view kSideFileAsStationMessage =
    "Este é um arquivo interno do programa, näo de uma estaçäo!";

// The message for a station name the screens refuse (UTF-8, to be shown through cp()).
inline std::string_view stationRefusalMessage(records::StationVerdict verdict) {
  switch (verdict) {
    case records::StationVerdict::siteConfig: return kConfigFileAsStationMessage;
    case records::StationVerdict::tooLong: return kLocationTooLongMessage;
    case records::StationVerdict::notPlain: return kLocationNotPlainMessage;
    case records::StationVerdict::backup: return kBackupAsStationMessage;
    case records::StationVerdict::sideFile: return kSideFileAsStationMessage;
    case records::StationVerdict::plain:
    case records::StationVerdict::notRegularFile: break;
  }
  return {};
}

// Placed before the reason of a failed file operation (which names the file).
inline constexpr std::string_view kCannotWritePrefix = "Näo foi possível gravar ";
inline constexpr std::string_view kCannotReadPrefix = "Näo foi possível ler ";
inline constexpr std::string_view kDamagedFilePrefix = "Arquivo danificado: ";

// "Inicia Arquivo" on the name of an existing file: what the file holds, the backup it will
// leave and the question whether to replace it.
inline constexpr std::string_view kExistingFilePrefix = " Este arquivo já existe: ";  // "733 dias, de 1/1/1995 a 2/1/1997."
inline constexpr std::string_view kExistingEmptyMessage = " Este arquivo já existe e está vazio.";
inline constexpr std::string_view kExistingUnreadablePrefix = " Este arquivo já existe, mas näo pôde ser lido:";
inline constexpr std::string_view kBackupNoticePrefix = " Ao gravar o novo dia, o arquivo atual fica guardado como ";
inline constexpr std::string_view kReplaceQuestion = " Deseja substituí-lo S/N -->";

}  // namespace kit
