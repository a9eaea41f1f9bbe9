<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Cli</name>
    <message>
        <location filename="../cli.cpp" line="160"/>
        <source>%1: %2 is out of range; it must be from %3 to %4.</source>
        <translation>%1: %2 está fora da faixa; deve ser de %3 a %4.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="165"/>
        <source>%1: %2 bytes is too long; at most %3 bytes fit (accented letters take more than one byte).</source>
        <translation>%1: %2 bytes é longo demais; cabem no máximo %3 bytes (letras acentuadas ocupam mais de um byte).</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="170"/>
        <source>%1: must be &quot;/&quot; or &quot;\&quot;, not %2.</source>
        <translation>%1: deve ser &quot;/&quot; ou &quot;\&quot;, não %2.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="178"/>
        <location filename="../cli.cpp" line="539"/>
        <source>Nothing was sent to the tracker.</source>
        <translation>Nada foi enviado ao tracker.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="219"/>
        <source>on</source>
        <translation>ligado</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="219"/>
        <source>off</source>
        <translation>desligado</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="237"/>
        <source>Cannot read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="241"/>
        <source>%1 is not a JSON file: %2 at byte %3.</source>
        <translation>%1 não é um arquivo JSON: %2 no byte %3.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="243"/>
        <source>%1: the file must hold one JSON object.</source>
        <translation>%1: o arquivo deve conter um objeto JSON.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="285"/>
        <source>Reading the tracker%1...</source>
        <translation>Lendo o tracker%1...</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="286"/>
        <source> on %1</source>
        <translation> em %1</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="291"/>
        <source>Interrupted.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="296"/>
        <source>Could not verify: the tracker on %1 did not answer after the restart. The settings were sent; read the tracker to see what it holds.</source>
        <translation>Não foi possível verificar: o tracker em %1 não respondeu depois de reiniciar. As configurações foram enviadas; leia o tracker para ver o que ele guarda.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="301"/>
        <source>No serial port found. Check the connections, that the board is on and that its drivers are installed.</source>
        <translation>Nenhuma porta serial encontrada. Cheque as conexões, veja se a placa está ligada e se os drivers estão instalados.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="304"/>
        <source>There are several serial ports; choose one with --port:
  %1</source>
        <translation>Há várias portas seriais; escolha uma com --port:
  %1</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="762"/>
        <source>Cannot open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="309"/>
        <source>No answer from the tracker on %1.</source>
        <translation>Sem resposta do tracker em %1.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="311"/>
        <source>The connection to %1 was lost during the read.</source>
        <translation>A conexão com %1 foi perdida durante a leitura.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="319"/>
        <source>The tracker&apos;s line cannot be read: %1</source>
        <translation>A linha do tracker não pôde ser lida: %1</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="338"/>
        <source>Piece %1 of %2 sent.</source>
        <translation>Parte %1 de %2 enviada.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="346"/>
        <source>Writing the settings to the tracker on %1 (six pieces, %2 s apart)...</source>
        <translation>Gravando as configurações no tracker em %1 (seis partes, %2 s entre elas)...</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="356"/>
        <source>Interrupted after %1 of %2 pieces: the tracker may hold part of the new settings.</source>
        <translation>Interrompido depois de %1 de %2 partes: o tracker pode guardar parte das novas configurações.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="363"/>
        <source>The settings were not written completely: the connection to the tracker failed after %1 of %2 pieces. Reconnect the board and write again.</source>
        <translation>As configurações não foram gravadas por completo: a comunicação com o tracker falhou depois de %1 de %2 partes. Reconecte a placa e grave novamente.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="374"/>
        <source>Verifying: restarting the tracker and reading it back...</source>
        <translation>Verificando: reiniciando o tracker e lendo-o de volta...</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="386"/>
        <source>  %1: sent %2, the tracker&apos;s value does not convert</source>
        <translation>  %1: enviado %2, o valor do tracker não é convertido</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="393"/>
        <location filename="../cli.cpp" line="398"/>
        <source>  %1: sent %2, the tracker has %3</source>
        <translation>  %1: enviado %2, o tracker tem %3</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="402"/>
        <source>Verify FAILED: the tracker holds other settings than those sent:
%1</source>
        <translation>A verificação FALHOU: o tracker guarda outras configurações que as enviadas:
%1</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="404"/>
        <source>Verified: the tracker holds the settings sent.</source>
        <translation>Verificado: o tracker guarda as configurações enviadas.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="413"/>
        <source>Settings sent (not verified).</source>
        <translation>Configurações enviadas (sem verificação).</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="438"/>
        <source>Option %1 does not go with this command; see quorvex-cli --help.</source>
        <translation>A opção %1 não serve para este comando; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="445"/>
        <source>--port needs a device, e.g. --port /dev/ttyUSB0.</source>
        <translation>--port precisa de um dispositivo, por exemplo --port /dev/ttyUSB0.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="469"/>
        <source>Unknown option %1; see quorvex-cli --help.</source>
        <translation>Opção desconhecida %1; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="479"/>
        <source>Usage: quorvex-cli COMMAND [OPTIONS]
Reads, writes, backs up and restores the settings of a Quorvex APRS tracker over its serial port.

Commands:
  ports [--json]                       list the serial ports
  read [--port P] [--json | --line]    read the tracker and print its settings
  write [--port P] [--dry-run] [--no-verify] FIELD=VALUE...
                                       read the tracker, change the fields given, write and verify
  backup [--port P] FILE               save the tracker&apos;s settings to a JSON file
  restore [--port P] [--no-verify] FILE
                                       write the settings of a JSON file to the tracker and verify
  restore --each [--no-verify] FILE    restore every tracker plugged in, one after the other,
                                       until Ctrl+C
  decode                               a line as the tracker sends it, on stdin, to JSON
  encode FILE                          a JSON file to the six pieces a write sends

Without --port the one serial port there is is used. The fields are callsign, ssid, comment,
power, direction, gain, height, table, symbol, path, smartBeacon, interval, fixedPosition,
latitude, longitude, preamble, telemetry and digipeater (see the man page).

Exit status:
  0  success (after a write: verified)
  1  wrong command line
  2  a file or value was refused, or a file could not be read or written; nothing was sent
  3  no serial port, several ports without --port, or the port could not be opened
  4  the tracker did not answer, or its line could not be read
  5  the connection was lost or a piece could not be sent
  6  verify failed: the tracker holds other settings than those sent
  7  could not verify: the tracker did not answer after the write
  8  restore --each: at least one tracker failed
</source>
        <translation>Uso: quorvex-cli COMANDO [OPÇÕES]
Lê, grava, faz backup e restaura as configurações de um tracker APRS Quorvex pela porta serial.

Comandos:
  ports [--json]                       lista as portas seriais
  read [--port P] [--json | --line]    lê o tracker e mostra as configurações
  write [--port P] [--dry-run] [--no-verify] CAMPO=VALOR...
                                       lê o tracker, muda os campos dados, grava e verifica
  backup [--port P] ARQUIVO            salva as configurações do tracker num arquivo JSON
  restore [--port P] [--no-verify] ARQUIVO
                                       grava no tracker as configurações de um arquivo JSON e verifica
  restore --each [--no-verify] ARQUIVO restaura cada tracker conectado, um depois do outro,
                                       até Ctrl+C
  decode                               uma linha como o tracker a envia, na entrada padrão, para JSON
  encode ARQUIVO                       um arquivo JSON para as seis partes que uma gravação envia

Sem --port é usada a única porta serial que houver. Os campos são callsign, ssid, comment,
power, direction, gain, height, table, symbol, path, smartBeacon, interval, fixedPosition,
latitude, longitude, preamble, telemetry e digipeater (veja a página de manual).

Status de saída:
  0  sucesso (depois de uma gravação: verificada)
  1  linha de comando errada
  2  um arquivo ou valor foi recusado, ou um arquivo não pôde ser lido ou gravado; nada foi enviado
  3  nenhuma porta serial, várias portas sem --port, ou a porta não pôde ser aberta
  4  o tracker não respondeu, ou sua linha não pôde ser lida
  5  a conexão foi perdida ou uma parte não pôde ser enviada
  6  a verificação falhou: o tracker guarda outras configurações que as enviadas
  7  não foi possível verificar: o tracker não respondeu depois da gravação
  8  restore --each: ao menos um tracker falhou
</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="524"/>
        <source>%1: not FIELD=VALUE with a known field (%2).</source>
        <translation>%1: não é CAMPO=VALOR com um campo conhecido (%2).</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="530"/>
        <source>%1: must be a whole number, not %2.</source>
        <translation>%1: deve ser um número inteiro, não %2.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="531"/>
        <source>%1: must be on or off (1/0, true/false), not %2.</source>
        <translation>%1: deve ser on ou off (1/0, true/false), não %2.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="589"/>
        <source>No serial port found.</source>
        <translation>Nenhuma porta serial encontrada.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="605"/>
        <source>Choose one of --json and --line.</source>
        <translation>Escolha uma de --json e --line.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="607"/>
        <source>read takes no arguments; see quorvex-cli --help.</source>
        <translation>read não recebe argumentos; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="625"/>
        <source>Give at least one FIELD=VALUE to write, e.g. comment=&quot;Tracker 1&quot;.</source>
        <translation>Informe ao menos um CAMPO=VALOR para gravar, por exemplo comment=&quot;Tracker 1&quot;.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="639"/>
        <source>Dry run: nothing was written.</source>
        <translation>Simulação: nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="648"/>
        <source>backup needs one FILE; see quorvex-cli --help.</source>
        <translation>backup precisa de um ARQUIVO; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="656"/>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="657"/>
        <source>Backup of the tracker on %1 written to %2.</source>
        <translation>Backup do tracker em %1 gravado em %2.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="687"/>
        <source>Waiting for a tracker to be plugged in (Ctrl+C ends)...</source>
        <translation>Aguardando um tracker ser conectado (Ctrl+C encerra)...</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="703"/>
        <source>Tracker on %1 done.</source>
        <translation>Tracker em %1 pronto.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="706"/>
        <source>Tracker on %1 FAILED.</source>
        <translation>Tracker em %1 FALHOU.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="710"/>
        <source>Unplug the tracker.</source>
        <translation>Desconecte o tracker.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="713"/>
        <source>%1 tracker(s) restored, %2 failed.</source>
        <translation>%1 tracker(s) restaurado(s), %2 com falha.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="720"/>
        <source>restore needs one FILE; see quorvex-cli --help.</source>
        <translation>restore precisa de um ARQUIVO; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="722"/>
        <source>--each takes every port that appears; it does not go with --port.</source>
        <translation>--each usa cada porta que aparece; não combina com --port.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="735"/>
        <source>decode reads the line from stdin and takes no arguments.</source>
        <translation>decode lê a linha da entrada padrão e não recebe argumentos.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="738"/>
        <source>Cannot read stdin.</source>
        <translation>Não foi possível ler a entrada padrão.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="743"/>
        <source>The line cannot be decoded: %1</source>
        <translation>A linha não pôde ser decodificada: %1</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="751"/>
        <source>encode needs one FILE; see quorvex-cli --help.</source>
        <translation>encode precisa de um ARQUIVO; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="767"/>
        <source>Your user may not use %1: add it to the group &quot;%2&quot; (sudo usermod -aG %2 %3) and log in again.</source>
        <translation>Seu usuário não tem permissão para usar %1: adicione-o ao grupo &quot;%2&quot; (sudo usermod -aG %2 %3) e entre de novo na sessão.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="771"/>
        <source>Your user may not use %1: ask the system administrator for read and write access to it.</source>
        <translation>Seu usuário não tem permissão para usar %1: peça ao administrador do sistema acesso de leitura e escrita a esse dispositivo.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="811"/>
        <source>Unknown command %1; see quorvex-cli --help.</source>
        <translation>Comando desconhecido %1; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../settingsjson.cpp" line="187"/>
        <location filename="../settingsjson.cpp" line="228"/>
        <source>%1: unknown key</source>
        <translation>%1: chave desconhecida</translation>
    </message>
    <message>
        <location filename="../settingsjson.cpp" line="194"/>
        <source>%1: missing</source>
        <translation>%1: ausente</translation>
    </message>
    <message>
        <location filename="../settingsjson.cpp" line="200"/>
        <source>%1: must be a string or {&quot;hex&quot;: &quot;...&quot;} with an even number of hex digits</source>
        <translation>%1: deve ser um texto ou {&quot;hex&quot;: &quot;...&quot;} com um número par de dígitos hexadecimais</translation>
    </message>
    <message>
        <location filename="../settingsjson.cpp" line="207"/>
        <location filename="../settingsjson.cpp" line="233"/>
        <source>%1: must be a whole number</source>
        <translation>%1: deve ser um número inteiro</translation>
    </message>
    <message>
        <location filename="../settingsjson.cpp" line="213"/>
        <source>%1: must be true or false</source>
        <translation>%1: deve ser true ou false</translation>
    </message>
    <message>
        <location filename="../settingsjson.cpp" line="230"/>
        <source>%1: must be &quot;quorvex-settings&quot;</source>
        <translation>%1: deve ser &quot;quorvex-settings&quot;</translation>
    </message>
    <message>
        <location filename="../settingsjson.cpp" line="235"/>
        <source>%1: only version 1 is known</source>
        <translation>%1: só a versão 1 é conhecida</translation>
    </message>
    <message>
        <location filename="../settingsjson.cpp" line="238"/>
        <source>%1: must be an object</source>
        <translation>%1: deve ser um objeto</translation>
    </message>
    <message>
        <location filename="../settingsjson.cpp" line="244"/>
        <source>%1: must be a string of hex digits</source>
        <translation>%1: deve ser um texto de dígitos hexadecimais</translation>
    </message>
</context>
</TS>
