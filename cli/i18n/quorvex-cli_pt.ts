<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Cli</name>
    <message>
        <location filename="../words.cpp" line="152"/>
        <location filename="../words.cpp" line="207"/>
        <source>%1: %2 is out of range; it must be from %3 to %4.</source>
        <translation>%1: %2 está fora da faixa; deve ser de %3 a %4.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="156"/>
        <source>%1: %2 bytes is too long; at most %3 bytes fit (accented letters take more than one byte).</source>
        <translation>%1: %2 bytes é longo demais; cabem no máximo %3 bytes (letras acentuadas ocupam mais de um byte).</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="161"/>
        <source>%1: must be &quot;/&quot; or &quot;\&quot;, not %2.</source>
        <translation>%1: deve ser &quot;/&quot; ou &quot;\&quot;, não %2.</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="140"/>
        <location filename="../commands.cpp" line="227"/>
        <location filename="../settingsfile.cpp" line="34"/>
        <location filename="../boardjob.cpp" line="359"/>
        <source>Nothing was sent to the tracker.</source>
        <translation>Nada foi enviado ao tracker.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="64"/>
        <source>on</source>
        <translation>ligado</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="64"/>
        <source>off</source>
        <translation>desligado</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="241"/>
        <source>%1 is not a JSON file: %2 at byte %3.</source>
        <translation>%1 não é um arquivo JSON: %2 no byte %3.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="245"/>
        <source>%1 is not a JSON file: its text is not UTF-8 (a file saved as UTF-16 or Latin-1?).</source>
        <translation>%1 não é um arquivo JSON: o texto não é UTF-8 (um arquivo salvo como UTF-16 ou Latin-1?).</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="248"/>
        <source>%1: the file must hold one JSON object.</source>
        <translation>%1: o arquivo deve conter um objeto JSON.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="80"/>
        <source>Could not verify: all six pieces were sent, but %1
The tracker was not checked; read it to see what it holds.</source>
        <translation>Não foi possível verificar: as seis partes foram enviadas, mas %1
O tracker não foi conferido; leia-o para ver o que ele guarda.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="109"/>
        <source>No serial port found. Check the connections, that the board is on and that its drivers are installed.</source>
        <translation>Nenhuma porta serial encontrada. Cheque as conexões, veja se a placa está ligada e se os drivers estão instalados.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="173"/>
        <source>%1: %2 may hold only the letters A to Z and digits, like PY2ABC (an APRS address carries nothing else).</source>
        <translation>%1: %2 só pode ter letras de A a Z e algarismos, como PY2ABC (um endereço APRS não leva mais nada).</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="115"/>
        <source>There are several serial ports; choose one with --port:
  %1</source>
        <translation>Há várias portas seriais; escolha uma com --port:
  %1</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="62"/>
        <location filename="../options.cpp" line="65"/>
        <source>--copy needs a number as quorvex-cli copies shows it, e.g. --copy 1.</source>
        <translation>--copy precisa de um número como quorvex-cli copies o mostra, p. ex. --copy 1.</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="72"/>
        <location filename="../options.cpp" line="75"/>
        <source>%1 needs a FILE; see quorvex-cli --help.</source>
        <translation>%1 precisa de um ARQUIVO; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="253"/>
        <source>backup needs one FILE, or - for standard output; see quorvex-cli --help.</source>
        <translation>backup precisa de um ARQUIVO, ou - para a saída padrão; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="271"/>
        <source>Backup of the tracker on %1 written to standard output.</source>
        <translation>Backup do tracker em %1 gravado na saída padrão.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="324"/>
        <location filename="../plan.cpp" line="190"/>
        <source>The tracker&apos;s line cannot be read (%1); the file&apos;s settings are written all the same.</source>
        <translation>A linha do tracker não pode ser lida (%1); as configurações do arquivo são gravadas assim mesmo.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="66"/>
        <source>Left alone, as they were there before: %1</source>
        <translation>Deixadas de lado, pois já estavam aqui antes: %1</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="203"/>
        <source>Tracker %1, on %2:</source>
        <translation>Tracker %1, em %2:</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="354"/>
        <source>Tracker %1, on %2: done.</source>
        <translation>Tracker %1, em %2: pronto.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="358"/>
        <source>*** Tracker %1, on %2: FAILED (see above). Set it apart. ***</source>
        <translation>*** Tracker %1, em %2: FALHOU (veja acima). Separe-o. ***</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="362"/>
        <source>Unplug it; plug in the next one.</source>
        <translation>Desconecte-o; conecte o próximo.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="283"/>
        <source>restore needs one FILE, or --copy N; see quorvex-cli --help.</source>
        <translation>restore precisa de um ARQUIVO, ou --copy N; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="287"/>
        <source>--table and --report are for a workshop: restore --each FILE --table BOARDS.csv --report REPORT.csv.</source>
        <translation>--table e --report são para uma oficina: restore --each ARQUIVO --table PLACAS.csv --report RELATORIO.csv.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="290"/>
        <source>--without-read does not go with --table or --report: a workshop reads every tracker before writing it.</source>
        <translation>--without-read não combina com --table nem com --report: uma oficina lê cada tracker antes de gravá-lo.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="296"/>
        <source>--dry-run compares one tracker, read first, with the file; it does not go with --each or --without-read.</source>
        <translation>--dry-run compara um tracker, lido antes, com o arquivo; não combina com --each nem com --without-read.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="361"/>
        <source>check takes one FILE, or a tracker (--port P); see quorvex-cli --help.</source>
        <translation>check recebe um FILE, ou um tracker (--port P); veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="367"/>
        <source>%1 holds a tracker&apos;s line that does not decode: there are no settings to check.</source>
        <translation>%1 guarda uma linha de tracker que não se decodifica: não há configurações para examinar.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="387"/>
        <source>read [--port P] [--json | --line]    read the tracker and print its settings</source>
        <translation>read [--port P] [--json | --line]    lê o tracker e mostra as configurações</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="389"/>
        <source>write [--port P] [--dry-run] [--no-verify] [--no-backup] FIELD=VALUE...
                                       read the tracker, keep a copy, change the fields given,
                                       write and verify (--dry-run: print what would change)</source>
        <translation>write [--port P] [--dry-run] [--no-verify] [--no-backup] CAMPO=VALOR...
                                       lê o tracker, guarda uma cópia, muda os campos dados,
                                       grava e confere (--dry-run: mostra o que mudaria)</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="393"/>
        <source>backup [--port P] [--force] FILE|-     save the tracker&apos;s settings to a new JSON file
                                       (--force: replace an existing one; -: standard output)</source>
        <translation>backup [--port P] [--force] ARQUIVO|-  salva as configurações do tracker num novo arquivo JSON
                                       (--force: substitui um existente; -: saída padrão)</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="413"/>
        <source>copies [--json]                      the copies kept before every write, newest first</source>
        <translation>copies [--json]                      as cópias guardadas antes de cada gravação, a mais nova primeiro</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="422"/>
        <source>decode                               a line as the tracker sends it, on stdin, to JSON</source>
        <translation>decode                               uma linha como o tracker a envia, na entrada padrão, para JSON</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="424"/>
        <source>encode FILE                          a JSON file to the six pieces a write sends</source>
        <translation>encode ARQUIVO                       um arquivo JSON para as seis partes que uma gravação envia</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="426"/>
        <source>check [--port P | FILE]              the network&apos;s advice on a tracker or a settings
                                       file, a line each (status 1 when there is any)</source>
        <translation>check [--port P | FILE]              os conselhos da rede sobre um tracker ou um arquivo de
                                       configurações, um por linha (status 1 quando houver)</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="109"/>
        <source>Usage: quorvex-cli COMMAND [OPTIONS]
Reads, writes, backs up and restores the settings of a Quorvex APRS tracker over its serial port.

Commands:
</source>
        <translation>Uso: quorvex-cli COMANDO [OPÇÕES]
Lê, grava, faz backup e restaura as configurações de um tracker APRS Quorvex pela porta serial.

Comandos:
</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="115"/>
        <source>
Every command takes --language pt|en|es: its messages in Portuguese, English or Spanish
(without it, in the system&apos;s language; Portuguese for any but English and Spanish).
</source>
        <translation>
Todo comando aceita --language pt|en|es: suas mensagens em português, inglês ou espanhol
(sem ela, na língua do sistema; em português para qualquer outra que não inglês ou espanhol).
</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="117"/>
        <source>
Without --port the one serial port there is is used. Before every write the settings the tracker
had are kept in %1 (--no-backup: no copy).
To go back after a wrong write: quorvex-cli copies, then quorvex-cli diff copy:1 board, then
quorvex-cli restore --copy 1.
The fields (see the man page):
%2

Exit status:
  0  success (after a write: verified)
  1  wrong command line
  2  a file or value was refused, or a file could not be read or written; nothing was sent
  3  no serial port, several ports without --port, or the port could not be opened;
     nothing was sent
  4  the tracker did not answer, or its line could not be read
  5  the connection was lost or a piece could not be sent
  6  verify failed: the tracker sent back other bytes than those it was sent
  7  could not verify: all six pieces were sent, but the tracker could not be read back
     (no answer, unplugged, or the port could not be opened again)
  8  restore --each: at least one tracker failed
     (with --report: 2 when the report could not be written; the trackers being served were
     finished first)
  9  interrupted (Ctrl+C or SIGTERM); the message says what the tracker may hold
diff answers as diff(1) does: 0 the same, 1 different, 2 and above trouble (a wrong command line
is 2, the others as above); so does check: 0 no advice, 1 advice.
</source>
        <translation>
Sem --port é usada a única porta serial que houver. Antes de cada gravação as configurações que o
tracker tinha são guardadas em %1 (--no-backup: sem cópia).
Para voltar atrás depois de uma gravação errada: quorvex-cli copies, depois
quorvex-cli diff copy:1 board, depois quorvex-cli restore --copy 1.
Os campos (veja a página de manual):
%2

Código de saída:
  0  sucesso (após uma gravação: conferida)
  1  linha de comando errada
  2  um arquivo ou valor foi recusado, ou um arquivo não pôde ser lido ou gravado; nada foi enviado
  3  nenhuma porta serial, várias portas sem --port, ou a porta não pôde ser aberta;
     nada foi enviado
  4  o tracker não respondeu, ou a linha dele não pôde ser lida
  5  a conexão caiu ou uma parte não pôde ser enviada
  6  a conferência falhou: o tracker devolveu outros bytes que os enviados a ele
  7  não foi possível conferir: as seis partes foram enviadas, mas o tracker não pôde ser
     lido de volta (sem resposta, desconectado, ou a porta não pôde ser aberta de novo)
  8  restore --each: pelo menos um tracker falhou
     (com --report: 2 quando o relatório não pôde ser gravado; os trackers em atendimento
     foram terminados antes)
  9  interrompido (Ctrl+C ou SIGTERM); a mensagem diz o que o tracker pode guardar
diff responde como o diff(1): 0 iguais, 1 diferentes, 2 ou mais um problema (linha de comando
errada é 2, os outros como acima); check também: 0 nenhum conselho, 1 conselhos.
</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="364"/>
        <source>Cannot open %1: another program is using the port. Close it (a terminal, another configuration tool, a modem manager) and try again.</source>
        <translation>Não foi possível abrir %1: outro programa está usando a porta. Feche-o (um terminal, outro configurador, um gerenciador de modem) e tente de novo.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="367"/>
        <source>Cannot open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="121"/>
        <source>No answer from the tracker on %1.</source>
        <translation>Sem resposta do tracker em %1.</translation>
    </message>
    <message>
        <location filename="../output.cpp" line="58"/>
        <source>Cannot write to standard output: %1</source>
        <translation>Não foi possível gravar na saída padrão: %1</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="163"/>
        <source>%1: %2 holds a control character (a line end, a tab or the like); the tracker&apos;s line cannot carry it and would not be read back.</source>
        <translation>%1: %2 tem um caractere de controle (quebra de linha, tabulação ou semelhante); a linha do tracker não o comporta e não seria lida de volta.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="168"/>
        <source>%1: must not be empty.</source>
        <translation>%1: não pode ficar vazio.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="169"/>
        <source>%1: %2 must begin with a letter or a digit; the tracker&apos;s line would be read back shifted.</source>
        <translation>%1: %2 precisa começar com uma letra ou um algarismo; a linha do tracker seria lida de volta deslocada.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="125"/>
        <source>The connection to %1 was lost during the read.</source>
        <translation>A conexão com %1 foi perdida durante a leitura.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="208"/>
        <location filename="../boardsteps.cpp" line="25"/>
        <source>Reading the tracker on %1...</source>
        <translation>Lendo o tracker em %1...</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="386"/>
        <source>Interrupted while verifying: all six pieces were sent, but what the tracker holds was not checked; read it to see.</source>
        <translation>Interrompido durante a conferência: as seis partes foram enviadas, mas o que o tracker guarda não foi conferido; leia-o para ver.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="367"/>
        <location filename="../boardsteps.cpp" line="38"/>
        <source>Interrupted during the read; nothing was written to the tracker.</source>
        <translation>Interrompido durante a leitura; nada foi gravado no tracker.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="242"/>
        <location filename="../boardsteps.cpp" line="62"/>
        <source>The tracker&apos;s line cannot be read: %1</source>
        <translation>A linha do tracker não pôde ser lida: %1</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="176"/>
        <source>Restarting the tracker on %1 without reading it...</source>
        <translation>Reiniciando o tracker em %1 sem lê-lo...</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="371"/>
        <source>Interrupted before the write; nothing was written to the tracker.</source>
        <translation>Interrompido antes da gravação; nada foi gravado no tracker.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="221"/>
        <source>The connection to %1 was lost before the write.</source>
        <translation>A conexão com %1 caiu antes da gravação.</translation>
    </message>
    <message>
        <location filename="../boardsteps.cpp" line="88"/>
        <source>Piece %1 of %2 sent.</source>
        <translation>Parte %1 de %2 enviada.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="297"/>
        <source>Writing the settings to the tracker on %1 (six pieces, %2 s apart)...</source>
        <translation>Gravando as configurações no tracker em %1 (seis partes, %2 s entre elas)...</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="379"/>
        <source>Interrupted after %1 of %2 pieces: the tracker may hold part of the new settings.</source>
        <translation>Interrompido depois de %1 de %2 partes: o tracker pode guardar parte das novas configurações.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="290"/>
        <source>The settings were not written completely: the connection to the tracker failed after %1 of %2 pieces. Reconnect the board and write again.</source>
        <translation>As configurações não foram gravadas por completo: a comunicação com o tracker falhou depois de %1 de %2 partes. Reconecte a placa e grave novamente.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="326"/>
        <source>Verifying: restarting the tracker and reading it back...</source>
        <translation>Verificando: reiniciando o tracker e lendo-o de volta...</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="96"/>
        <source>  %1: sent %2, the tracker&apos;s line ends before</source>
        <translation>  %1: enviado %2, a linha do tracker termina antes</translation>
    </message>
    <message>
        <location filename="../settingsfile.cpp" line="62"/>
        <location filename="../rowplans.cpp" line="216"/>
        <source>Advice: %1</source>
        <translation>Conselho: %1</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="112"/>
        <source>quorvex-cli ports --why shows the adapters plugged in and why none gives a port.</source>
        <translation>quorvex-cli ports --why mostra os adaptadores conectados e por que nenhum dá porta.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="98"/>
        <source>  %1: sent %2, the tracker has %3</source>
        <translation>  %1: enviado %2, o tracker tem %3</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="342"/>
        <source>Verify FAILED: the tracker sent back other bytes than those it was sent:
%1</source>
        <translation>A verificação FALHOU: o tracker devolveu outros bytes que os enviados a ele:
%1</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="346"/>
        <source>Verified: the tracker holds the settings sent.</source>
        <translation>Verificado: o tracker guarda as configurações enviadas.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="260"/>
        <source>Cannot keep a copy of the tracker&apos;s settings before the write (%1): %2
Nothing was sent to the tracker. Free some space, or give --no-backup to write without a copy.</source>
        <translation>Não foi possível guardar uma cópia das configurações do tracker antes da gravação (%1): %2
Nada foi enviado ao tracker. Libere espaço, ou use --no-backup para gravar sem cópia.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="268"/>
        <source>The tracker&apos;s settings before the write are kept in %1</source>
        <translation>As configurações do tracker antes da gravação estão guardadas em %1</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="270"/>
        <source>The tracker&apos;s line before the write is kept as it came, undecoded, in %1; restoring that file gives it back byte for byte.</source>
        <translation>A linha do tracker antes da gravação foi guardada como veio, sem decodificar, em %1; restaurar esse arquivo a devolve byte a byte.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="310"/>
        <source>Settings sent (not verified).</source>
        <translation>Configurações enviadas (sem verificação).</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="42"/>
        <source>Option %1 does not go with this command; see quorvex-cli --help.</source>
        <translation>A opção %1 não serve para este comando; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="54"/>
        <source>--port needs a device, e.g. --port /dev/ttyUSB0.</source>
        <translation>--port precisa de um dispositivo, por exemplo --port /dev/ttyUSB0.</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="81"/>
        <source>Unknown option %1; see quorvex-cli --help.</source>
        <translation>Opção desconhecida %1; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="118"/>
        <source>%1: not FIELD=VALUE with a known field (%2).</source>
        <translation>%1: não é CAMPO=VALOR com um campo conhecido (%2).</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="132"/>
        <location filename="../rowplans.cpp" line="173"/>
        <source>%1: must be a whole number, not %2.</source>
        <translation>%1: deve ser um número inteiro, não %2.</translation>
    </message>
    <message>
        <location filename="../options.cpp" line="133"/>
        <location filename="../rowplans.cpp" line="174"/>
        <source>%1: must be on or off (1/0, true/false), not %2.</source>
        <translation>%1: deve ser on ou off (1/0, true/false), não %2.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="158"/>
        <source>No serial port found.</source>
        <translation>Nenhuma porta serial encontrada.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="187"/>
        <source>Choose one of --json and --line.</source>
        <translation>Escolha uma de --json e --line.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="189"/>
        <source>read takes no arguments; see quorvex-cli --help.</source>
        <translation>read não recebe argumentos; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="208"/>
        <source>Give at least one FIELD=VALUE to write, e.g. comment=&quot;Tracker 1&quot;.</source>
        <translation>Informe ao menos um CAMPO=VALOR para gravar, por exemplo comment=&quot;Tracker 1&quot;.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="224"/>
        <source>The tracker&apos;s line has %1 bytes, fewer than 146: its columns cannot be changed one by one. Restore a settings file instead.</source>
        <translation>A linha do tracker tem %1 bytes, menos de 146: suas colunas não podem ser alteradas uma a uma. Restaure um arquivo de configurações.</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="82"/>
        <source>line column %1 (%2)</source>
        <translation>coluna %1 da linha (%2)</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="83"/>
        <source>line columns %1-%2 (%3)</source>
        <translation>colunas %1-%2 da linha (%3)</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="88"/>
        <source>(none: the line ends before)</source>
        <translation>(nada: a linha termina antes)</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="130"/>
        <source>%1 holds a tracker&apos;s line that does not decode: its columns are compared, not its settings.</source>
        <translation>%1 contém uma linha de tracker que não se decodifica: são comparadas as colunas, não as configurações.</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="154"/>
        <source>diff needs two sides: settings files, copy:N or board; see quorvex-cli --help.</source>
        <translation>diff precisa de dois lados: arquivos de configurações, copy:N ou board; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="158"/>
        <source>Only one side of diff can be the board.</source>
        <translation>Só um lado do diff pode ser a placa (board).</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="160"/>
        <source>--port names the board&apos;s port; give board as one side of diff.</source>
        <translation>--port indica a porta da placa; dê board como um dos lados do diff.</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="190"/>
        <source>The tracker&apos;s line does not decode: its columns are compared, not its settings.</source>
        <translation>A linha do tracker não se decodifica: são comparadas as colunas, não as configurações.</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="193"/>
        <source>No difference: the tracker already holds what would be written.</source>
        <translation>Nenhuma diferença: o tracker já guarda o que seria gravado.</translation>
    </message>
    <message>
        <location filename="../diff.cpp" line="196"/>
        <source>Dry run: nothing was written.</source>
        <translation>Simulação: nada foi gravado.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="276"/>
        <source>Backup of the tracker on %1 written to %2.</source>
        <translation>Backup do tracker em %1 gravado em %2.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="226"/>
        <source>No copy of the tracker&apos;s settings was kept: it was not read.</source>
        <translation>Nenhuma cópia das configurações do tracker foi guardada: ele não foi lido.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="168"/>
        <source>Waiting for a tracker to be plugged in (Ctrl+C ends)...</source>
        <translation>Aguardando um tracker ser conectado (Ctrl+C encerra)...</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="81"/>
        <location filename="../plan.cpp" line="86"/>
        <source>%1 tracker(s) restored, %2 failed.</source>
        <translation>%1 tracker(s) restaurado(s), %2 com falha.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="285"/>
        <source>--each takes every port that appears; it does not go with --port.</source>
        <translation>--each usa cada porta que aparece; não combina com --port.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="333"/>
        <source>decode reads the line from stdin and takes no arguments.</source>
        <translation>decode lê a linha da entrada padrão e não recebe argumentos.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="342"/>
        <source>The line cannot be decoded: %1</source>
        <translation>A linha não pôde ser decodificada: %1</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="351"/>
        <source>encode needs one FILE; see quorvex-cli --help.</source>
        <translation>encode precisa de um ARQUIVO; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="384"/>
        <source>ports [--why] [--json]               list the serial ports (--why: with the adapters
                                       plugged in and why one gives no port)</source>
        <translation>ports [--why] [--json]               lista as portas seriais (--why: com os adaptadores
                                       conectados e por que algum não dá porta)</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="417"/>
        <source>diff [--port P] [--json] A B         what differs from A to B, each a settings file,
                                       copy:N (a kept copy) or board</source>
        <translation>diff [--port P] [--json] A B         o que difere de A para B, cada um arquivo de configurações,
                                       copy:N (uma cópia guardada) ou board (a placa)</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="351"/>
        <location filename="../words.cpp" line="372"/>
        <source>Your user may not use %1: add it to the group &quot;%2&quot; (sudo usermod -aG %2 %3) and log in again.</source>
        <translation>Seu usuário não tem permissão para usar %1: adicione-o ao grupo &quot;%2&quot; (sudo usermod -aG %2 %3) e entre de novo na sessão.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="354"/>
        <location filename="../words.cpp" line="376"/>
        <source>Your user may not use %1: ask the system administrator for read and write access to it.</source>
        <translation>Seu usuário não tem permissão para usar %1: peça ao administrador do sistema acesso de leitura e escrita a esse dispositivo.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="214"/>
        <source>--language takes pt (Português), en (English) or es (Español), not %1.</source>
        <translation>--language aceita pt (Português), en (English) ou es (Español), não %1.</translation>
    </message>
    <message>
        <location filename="../cli.cpp" line="178"/>
        <source>Unknown command %1; see quorvex-cli --help.</source>
        <translation>Comando desconhecido %1; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="195"/>
        <source>%1: unknown key</source>
        <translation>%1: chave desconhecida</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="197"/>
        <source>%1: missing</source>
        <translation>%1: ausente</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="199"/>
        <source>%1: holds half of a UTF-16 surrogate pair (a \u escape from D800 to DFFF without its other half), which is no character</source>
        <translation>%1: tem metade de um par substituto UTF-16 (um escape \u de D800 a DFFF sem a outra metade), que não é caractere</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="203"/>
        <source>%1: must be a string or {&quot;hex&quot;: &quot;...&quot;} with an even number of hex digits</source>
        <translation>%1: deve ser um texto ou {&quot;hex&quot;: &quot;...&quot;} com um número par de dígitos hexadecimais</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="205"/>
        <source>%1: must be a whole number</source>
        <translation>%1: deve ser um número inteiro</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="211"/>
        <source>%1: must be true or false</source>
        <translation>%1: deve ser true ou false</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="227"/>
        <source>%1: %2 bytes; a tracker&apos;s line has at least %3, so this one cannot be given back</source>
        <translation>%1: %2 bytes; a linha de um tracker tem pelo menos %3, então esta não pode ser devolvida</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="236"/>
        <source>The file</source>
        <translation>O arquivo</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="239"/>
        <source>%1 is empty: not a settings file.</source>
        <translation>%1 está vazio: não é um arquivo de configurações.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="272"/>
        <source>Cannot read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="274"/>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="276"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="278"/>
        <source>%1 is not a regular file; a settings file is written only to a regular file or a new one.</source>
        <translation>%1 não é um arquivo comum; um arquivo de configurações só é gravado num arquivo comum ou num novo.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="281"/>
        <source>%1 already exists; give --force to replace it.</source>
        <translation>%1 já existe; use --force para substituí-lo.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="283"/>
        <source>%1 is larger than %2 KiB: not a settings file.</source>
        <translation>%1 tem mais de %2 KiB: não é um arquivo de configurações.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="285"/>
        <source>Cannot make the folder %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="287"/>
        <source>%1 already holds too many copies made in the same second.</source>
        <translation>%1 já tem cópias demais feitas no mesmo segundo.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="219"/>
        <source>%1: must not be empty in a file without settings</source>
        <translation>%1: não pode estar vazio num arquivo sem settings</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="221"/>
        <source>%1: must be an object</source>
        <translation>%1: deve ser um objeto</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="217"/>
        <source>%1: must be a string of hex digits</source>
        <translation>%1: deve ser um texto de dígitos hexadecimais</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="21"/>
        <source>standard input</source>
        <translation>a entrada padrão</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="63"/>
        <source>%1: %2 is a latitude and a longitude; give each its own field (latitude=%3 longitude=%4).</source>
        <translation>%1: %2 é uma latitude e uma longitude; dê cada uma no seu campo (latitude=%3 longitude=%4).</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="69"/>
        <source>%1: %2 is a longitude (E or W); a latitude is north or south (N or S).</source>
        <translation>%1: %2 é uma longitude (E ou W); uma latitude é norte ou sul (N ou S).</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="70"/>
        <source>%1: %2 is a latitude (N or S); a longitude is east or west (E, W, or L, O).</source>
        <translation>%1: %2 é uma latitude (N ou S); uma longitude é leste ou oeste (E, W, ou L, O).</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="73"/>
        <source>%1: %2 has both a sign and a hemisphere letter; give one of them.</source>
        <translation>%1: %2 tem sinal e letra de hemisfério ao mesmo tempo; dê só um dos dois.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="75"/>
        <source>%1: %2 has minutes or seconds of 60 or more.</source>
        <translation>%1: %2 tem minutos ou segundos de 60 ou mais.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="77"/>
        <source>%1: %2 is beyond %3 degrees.</source>
        <translation>%1: %2 passa de %3 graus.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="82"/>
        <source>%1: %2 is not a latitude; write it like -23.5505, -23,5505, 23°33&apos;01.8&quot;S, 23 33.03 S or 2333.03S.</source>
        <translation>%1: %2 não é uma latitude; escreva como -23.5505, -23,5505, 23°33&apos;01.8&quot;S, 23 33.03 S ou 2333.03S.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="85"/>
        <source>%1: %2 is not a longitude; write it like -46.6333, -46,6333, 46°37&apos;59.9&quot;W, 46 38.00 W or 04637.99W.</source>
        <translation>%1: %2 não é uma longitude; escreva como -46.6333, -46,6333, 46°37&apos;59.9&quot;O, 46 38.00 O ou 04637.99W.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="96"/>
        <source>%1: %2 is the callsign every new tracker comes with; set your own before it goes on the air.</source>
        <translation>%1: %2 é o indicativo com que todo tracker novo vem; ponha o seu antes de ir ao ar.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="99"/>
        <source>%1: a beacon every %2 s crowds the channel everyone shares; a fixed interval of %3 s or more, or SmartBeacon, serves a moving station.</source>
        <translation>%1: um beacon a cada %2 s congestiona o canal que todos compartilham; um intervalo fixo de %3 s ou mais, ou o SmartBeacon, atende uma estação em movimento.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="105"/>
        <source>%1: a station that does not move is sent every %2 s; every %3 s (10 minutes) or more is enough.</source>
        <translation>%1: uma estação que não se move é enviada a cada %2 s; a cada %3 s (10 minutos) ou mais basta.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="111"/>
        <source>%1: WIDE3-3 repeats every beacon over three hops all around, and many digipeaters refuse it; WIDE1-1 or WIDE2-1 serves.</source>
        <translation>%1: WIDE3-3 repete cada beacon por três saltos em volta, e muitos digipeaters o recusam; WIDE1-1 ou WIDE2-1 basta.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="115"/>
        <source>%1: WIDE2-2 on a station that moves repeats every beacon twice over a wide area; WIDE1-1 or WIDE2-1 serves.</source>
        <translation>%1: WIDE2-2 numa estação em movimento repete cada beacon duas vezes numa área grande; WIDE1-1 ou WIDE2-1 basta.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="119"/>
        <source>%1: -%2 tells other stations this one moves (-9 a vehicle, -7 a handheld); a fixed station usually has no SSID.</source>
        <translation>%1: -%2 diz às outras estações que esta se move (-9 um veículo, -7 um portátil); uma estação fixa costuma não ter SSID.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="124"/>
        <source>%1: no SSID is a home station&apos;s; a station that moves usually has -9 (a vehicle) or -7 (a handheld).</source>
        <translation>%1: sem SSID é o de uma estação de casa; uma estação em movimento costuma ter -9 (um veículo) ou -7 (um portátil).</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="128"/>
        <source>%1: the fixed position 0, 0 is in the sea off Africa; give the station&apos;s own latitude and longitude.</source>
        <translation>%1: a posição fixa 0, 0 fica no mar, ao largo da África; dê a latitude e a longitude da estação.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="132"/>
        <source>%1: PHG (power, height, gain, direction) describes a fixed station; on a station that moves it tells nothing true. Set power, direction, gain and height to 0, or give a fixed position.</source>
        <translation>%1: o PHG (potência, altura, ganho, direção) descreve uma estação fixa; numa estação em movimento não diz nada verdadeiro. Ponha potência, direção, ganho e altura em 0, ou dê uma posição fixa.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="213"/>
        <source>%1: must be &quot;%2&quot;</source>
        <translation>%1: deve ser &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="215"/>
        <source>%1: only version %2 is known</source>
        <translation>%1: só a versão %2 é conhecida</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="223"/>
        <source>%1: missing; the file holds only the line a tracker sent, and that line does not decode into settings</source>
        <translation>%1: ausente; o arquivo guarda só a linha que um tracker enviou, e essa linha não se decodifica em configurações</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="296"/>
        <source>USB %1: a %2 adapter (%3:%4%5); driver: %6; port: %7.</source>
        <translation>USB %1: um adaptador %2 (%3:%4%5); driver: %6; porta: %7.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="299"/>
        <source>none</source>
        <comment>no driver</comment>
        <translation>nenhum</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="300"/>
        <source>none</source>
        <comment>no port</comment>
        <translation>nenhuma</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="305"/>
        <source>No USB serial adapter is connected. Check that the cable carries data (a charge-only cable gives no port), that the board is powered, and try another USB socket; unplug the board and plug it in again to see which port appears.</source>
        <translation>Nenhum adaptador serial USB está conectado. Confira se o cabo transmite dados (um cabo só de carga não dá porta), se a placa está ligada, e tente outra entrada USB; desconecte a placa e conecte de novo para ver qual porta aparece.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="323"/>
        <source>The %1 adapter (%2) has no driver (Device Manager code %3): install the %1 driver from the adapter&apos;s maker, then unplug the board and plug it in again.</source>
        <translation>O adaptador %1 (%2) está sem driver (código %3 no Gerenciador de Dispositivos): instale o driver %1 do fabricante do adaptador, depois desconecte a placa e conecte de novo.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="327"/>
        <source>The %1 adapter on USB %2 has no driver, so no port came of it: load its driver (sudo modprobe %3) or install it, then unplug the board and plug it in again.</source>
        <translation>O adaptador %1 na USB %2 está sem driver, por isso não deu porta: carregue o driver (sudo modprobe %3) ou instale-o, depois desconecte a placa e conecte de novo.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="332"/>
        <source>The %1 adapter on USB %2 is held by %3, but no port came of it: unplug the board and plug it in again.</source>
        <translation>O adaptador %1 na USB %2 está com %3, mas não deu porta: desconecte a placa e conecte de novo.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="336"/>
        <source>The %1 adapter on USB %2 has no port because brltty (a service for braille displays) took it: remove brltty (sudo apt remove brltty) or stop it (sudo systemctl mask brltty-udev.service), then unplug the board and plug it in again.</source>
        <translation>O adaptador %1 na USB %2 está sem porta porque o brltty (um serviço para linhas braille) o tomou: remova o brltty (sudo apt remove brltty) ou desative-o (sudo systemctl mask brltty-udev.service), depois desconecte a placa e conecte de novo.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="341"/>
        <source>ModemManager is running: it opens every new serial port for a while to see whether a modem is there, and the port is busy meanwhile. Wait half a minute after plugging the board in, or stop it (sudo systemctl stop ModemManager).</source>
        <translation>O ModemManager está rodando: ele abre toda porta serial nova por um tempo para ver se há um modem, e a porta fica ocupada enquanto isso. Espere meio minuto depois de conectar a placa, ou pare-o (sudo systemctl stop ModemManager).</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="345"/>
        <source>The %1 adapter (%2) shows a problem in the Device Manager (code %3): unplug the board and plug it in again; if the code stays, reinstall the adapter&apos;s driver.</source>
        <translation>O adaptador %1 (%2) mostra um problema no Gerenciador de Dispositivos (código %3): desconecte a placa e conecte de novo; se o código continuar, reinstale o driver do adaptador.</translation>
    </message>
    <message>
        <location filename="../words.cpp" line="193"/>
        <source>%1: given more than once; a key may appear only once in its object</source>
        <translation>%1: dada mais de uma vez; uma chave só pode aparecer uma vez no seu objeto</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="67"/>
        <source>the tracker on %1 did not answer after the restart.</source>
        <translation>o tracker em %1 não respondeu depois de reiniciar.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="70"/>
        <source>%1 could not be opened again to read it back:</source>
        <translation>%1 não pôde ser aberta de novo para lê-lo de volta:</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="77"/>
        <source>the connection to %1 was lost before it was read back.</source>
        <translation>a conexão com %1 caiu antes de ele ser lido de volta.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="90"/>
        <source>column %1 (%2)</source>
        <translation>coluna %1 (%2)</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="91"/>
        <source>columns %1-%2 (%3)</source>
        <translation>colunas %1-%2 (%3)</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="83"/>
        <source>%1 tracker(s) plugged in and never served.</source>
        <translation>%1 tracker(s) conectado(s) e nunca atendido(s).</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="47"/>
        <source>Cannot list the copies in %1: %2</source>
        <translation>Não é possível listar as cópias em %1: %2</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="57"/>
        <source>copies takes no arguments; see quorvex-cli --help.</source>
        <translation>copies não recebe argumentos; veja quorvex-cli --help.</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="75"/>
        <source>No copy is kept in %1 yet: one is made before every write.</source>
        <translation>Ainda não há cópia guardada em %1: uma é feita antes de cada gravação.</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="79"/>
        <source>Copies kept before the writes, newest first, in %1:</source>
        <translation>Cópias guardadas antes das gravações, a mais nova primeiro, em %1:</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="91"/>
        <source>(the line as it came, undecoded)</source>
        <translation>(a linha como chegou, sem decodificar)</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="96"/>
        <source>Only the newest %1 are listed.</source>
        <translation>Só as %1 mais novas são listadas.</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="97"/>
        <source>Compare one with the tracker: quorvex-cli diff copy:N board; give it back: quorvex-cli restore --copy N</source>
        <translation>Compare uma com o tracker: quorvex-cli diff copy:N board; devolva-a: quorvex-cli restore --copy N</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="113"/>
        <source>%1 is no copy&apos;s number: copies are numbered from 1, the newest, as quorvex-cli copies lists them.</source>
        <translation>%1 não é número de cópia: as cópias são numeradas a partir de 1, a mais nova, como quorvex-cli copies as lista.</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="120"/>
        <source>There is no copy %1: no copy is kept in %2 yet.</source>
        <translation>Não há cópia %1: ainda não há cópia guardada em %2.</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="125"/>
        <source>There is no copy %1: %2 are kept; see quorvex-cli copies.</source>
        <translation>Não há cópia %1: há %2 guardadas; veja quorvex-cli copies.</translation>
    </message>
    <message>
        <location filename="../copies.cpp" line="128"/>
        <source>Copy %1: %2, kept %3, %4</source>
        <translation>Cópia %1: %2, guardada em %3, %4</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="41"/>
        <source>a quoted field is never closed</source>
        <translation>um campo entre aspas nunca é fechado</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="42"/>
        <source>text after a closing quote</source>
        <translation>texto depois de aspas de fechamento</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="43"/>
        <source>a quote inside a field that is not quoted</source>
        <translation>aspas no meio de um campo que não está entre aspas</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="56"/>
        <source>%1, line %2: not a CSV table: %3.</source>
        <translation>%1, linha %2: não é uma tabela CSV: %3.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="58"/>
        <source>%1 is empty: a table needs a header line naming its columns (callsign, ssid, comment...) and a row for each board.</source>
        <translation>%1 está vazio: uma tabela precisa de uma linha de cabeçalho com os nomes das colunas (callsign, ssid, comment...) e de uma linha para cada placa.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="62"/>
        <source>%1 has a header and no row: nothing to give the boards.</source>
        <translation>%1 tem um cabeçalho e nenhuma linha: nada para dar às placas.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="64"/>
        <source>%1, line %2: column %3 has no name.</source>
        <translation>%1, linha %2: a coluna %3 não tem nome.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="66"/>
        <source>%1, line %2: column %3, %4, is no setting; the columns are settings: %5.</source>
        <translation>%1, linha %2: a coluna %3, %4, não é uma configuração; as colunas são configurações: %5.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="72"/>
        <source>%1, line %2: column %3, %4, names a setting a column before it names already.</source>
        <translation>%1, linha %2: a coluna %3, %4, nomeia uma configuração que uma coluna antes dela já nomeia.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="78"/>
        <source>%1, row %2 (line %3): %4 fields, but the header names %5 columns.</source>
        <translation>%1, linha %2 (linha do arquivo %3): %4 campos, mas o cabeçalho nomeia %5 colunas.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="155"/>
        <source>%1 holds a tracker&apos;s line that does not decode: a table&apos;s values cannot be put over it. Give a settings file as the template.</source>
        <translation>%1 guarda uma linha de tracker que não se decodifica: os valores de uma tabela não podem ser postos sobre ela. Dê um arquivo de configurações como modelo.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="164"/>
        <source>%1, row %2 (line %3), column %4</source>
        <translation>%1, linha %2 (linha do arquivo %3), coluna %4</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="191"/>
        <source>%1, row %2 (line %3), the template&apos;s value</source>
        <translation>%1, linha %2 (linha do arquivo %3), o valor do modelo</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="204"/>
        <source>%1, row %2 (line %3): %4 is the callsign and SSID of row %5 too.</source>
        <translation>%1, linha %2 (linha do arquivo %3): %4 é o indicativo e SSID da linha %5 também.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="211"/>
        <source>%1, row %2 (line %3)</source>
        <translation>%1, linha %2 (linha do arquivo %3)</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="124"/>
        <source>... and %1 more.</source>
        <translation>... e mais %1.</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="127"/>
        <location filename="../rowplans.cpp" line="231"/>
        <location filename="../report.cpp" line="250"/>
        <location filename="../report.cpp" line="257"/>
        <location filename="../report.cpp" line="294"/>
        <location filename="../report.cpp" line="304"/>
        <location filename="../workshop.cpp" line="33"/>
        <source>Nothing was sent to any tracker.</source>
        <translation>Nada foi enviado a nenhum tracker.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="242"/>
        <source>%1 is not a regular file (a link, a FIFO, a device or a folder); a report is added to a regular file or a new one only.</source>
        <translation>%1 não é um arquivo comum (um link, um FIFO, um dispositivo ou uma pasta); um relatório só é acrescentado a um arquivo comum ou a um novo.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="246"/>
        <source>%1 is larger than %2 MiB: not the report of a workshop.</source>
        <translation>%1 tem mais de %2 MiB: não é o relatório de uma oficina.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="301"/>
        <source>%1 is not a report of restore --each: its first line is not &quot;%2&quot;. Give a new file, or the report of an earlier run of this table.</source>
        <translation>%1 não é um relatório de restore --each: a primeira linha dele não é &quot;%2&quot;. Dê um arquivo novo, ou o relatório de uma execução anterior desta tabela.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="195"/>
        <source>Reading the tracker...</source>
        <translation>Lendo o tracker...</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="376"/>
        <source>Interrupted before the first piece; nothing was written to the tracker.</source>
        <translation>Interrompido antes da primeira parte; nada foi gravado no tracker.</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="299"/>
        <source>Writing the settings (six pieces, %1 s apart)...</source>
        <translation>Gravando as configurações (seis partes, com %1 s de intervalo)...</translation>
    </message>
    <message>
        <location filename="../boardjob.cpp" line="119"/>
        <source>%1 could not be opened.</source>
        <translation>%1 não pôde ser aberta.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="51"/>
        <source>Every row of %1 is done already (see %2).</source>
        <translation>Todas as linhas de %1 já estão feitas (veja %2).</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="56"/>
        <source>%1 of %2 rows are done already (see %3); they are skipped.</source>
        <translation>%1 de %2 linhas já estão feitas (veja %3); elas são puladas.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="68"/>
        <location filename="../plan.cpp" line="307"/>
        <source>Waiting for trackers to be plugged in, as many at once as there are ports (Ctrl+C ends)...</source>
        <translation>Aguardando trackers serem conectados, tantos de uma vez quantas portas houver (Ctrl+C encerra)...</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="90"/>
        <source>%1 of %2 rows are done.</source>
        <translation>%1 de %2 linhas estão feitas.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="92"/>
        <source>The report is %1.</source>
        <translation>O relatório é %1.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="129"/>
        <source>Unplugged; the port is free for the next tracker.</source>
        <translation>Desconectado; a porta está livre para o próximo tracker.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="143"/>
        <source>No row of the table is left for this tracker; it is left alone.</source>
        <translation>Não sobrou nenhuma linha da tabela para este tracker; ele é deixado de lado.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="209"/>
        <source>Tracker plugged in: row %1 of the table.</source>
        <translation>Tracker conectado: linha %1 da tabela.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="211"/>
        <source>Tracker plugged in.</source>
        <translation>Tracker conectado.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="276"/>
        <source>Done; unplug it.</source>
        <translation>Pronto; desconecte-o.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="283"/>
        <source>*** FAILED. Set it apart; its row stays to do. ***</source>
        <translation>*** FALHOU. Separe-o; a linha dele continua a fazer. ***</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="284"/>
        <source>*** FAILED. Set it apart. ***</source>
        <translation>*** FALHOU. Separe-o. ***</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="341"/>
        <source>The report cannot be written: no new tracker is taken; those being served are finished and said here. Not in the report: %1</source>
        <translation>O relatório não pode ser gravado: nenhum tracker novo é aceito; os que estão em atendimento são terminados e ditos aqui. Fora do relatório: %1</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="322"/>
        <source>Not in the report: %1 %2 row %3 %4 %5</source>
        <translation>Fora do relatório: %1 %2 linha %3 %4 %5</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="402"/>
        <source>Interrupted: no new piece is sent and no new tracker is taken.</source>
        <translation>Interrompido: nenhuma parte nova é enviada e nenhum tracker novo é aceito.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="432"/>
        <source>Done %1, failed %2, running %3</source>
        <translation>Prontos %1, falhas %2, em andamento %3</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="438"/>
        <source>, rows waiting %1</source>
        <translation>, linhas aguardando %1</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="452"/>
        <source>reading</source>
        <translation>lendo</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="457"/>
        <source>verifying</source>
        <translation>conferindo</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="227"/>
        <source>%1 is larger than %2 KiB: a table of boards is smaller (some 500 rows).</source>
        <translation>%1 tem mais de %2 KiB: uma tabela de placas é menor (umas 500 linhas).</translation>
    </message>
    <message>
        <location filename="../workshop.cpp" line="31"/>
        <source>%1 is the report and an input too: the report goes to a file of its own.</source>
        <translation>%1 é o relatório e também uma entrada: o relatório vai para um arquivo só dele.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="293"/>
        <source>--overwrite-done is for a workshop with a table: restore --each FILE --table BOARDS.csv --report REPORT.csv --overwrite-done.</source>
        <translation>--overwrite-done é para uma oficina com tabela: restore --each ARQUIVO --table PLACAS.csv --report RELATORIO.csv --overwrite-done.</translation>
    </message>
    <message>
        <location filename="../commands.cpp" line="396"/>
        <source>restore [--port P] [--dry-run] [--no-verify] [--no-backup] [--without-read]
          FILE | --copy N              read the tracker, keep a copy, write the settings of a
                                       JSON file or of kept copy N to it and verify
                                       (--dry-run: print what would change;
                                       --without-read: for a board that never answers a read)
  restore --each [--no-verify] FILE    restore every tracker plugged in after the start,
                                       one after the other, until Ctrl+C
  restore --each FILE [--table BOARDS.csv] [--report REPORT.csv] [--no-verify]
                                       a workshop: every tracker plugged in is served at once,
                                       each with the next row of the table over FILE; a row
                                       per tracker is added to the report; a run again with
                                       the same table and report skips the rows done;
                                       --overwrite-done: also write a tracker that holds a
                                       done row&apos;s callsign and SSID with other settings</source>
        <translation>restore [--port P] [--dry-run] [--no-verify] [--no-backup] [--without-read]
          ARQUIVO | --copy N           lê o tracker, guarda uma cópia, grava nele as configurações
                                       de um arquivo JSON ou da cópia guardada N e confere
                                       (--dry-run: mostra o que mudaria;
                                       --without-read: para uma placa que nunca responde à leitura)
  restore --each [--no-verify] ARQUIVO  restaura cada tracker conectado depois do início,
                                       um após o outro, até Ctrl+C
  restore --each ARQUIVO [--table PLACAS.csv] [--report RELATORIO.csv]
                 [--no-verify]
                                       uma oficina: cada tracker conectado é atendido na hora,
                                       cada um com a próxima linha da tabela sobre ARQUIVO; uma
                                       linha por tracker é acrescentada ao relatório; rodar de
                                       novo com a mesma tabela e relatório pula as linhas feitas;
                                       --overwrite-done: grava também um tracker que tem o
                                       indicativo e SSID de uma linha feita com outras configurações</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="95"/>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="98"/>
        <source>UTF-8 with a byte order mark</source>
        <translation>UTF-8 com marca de ordem de bytes (BOM)</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="101"/>
        <source>UTF-16 little-endian</source>
        <translation>UTF-16 little-endian</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="104"/>
        <source>UTF-16 big-endian</source>
        <translation>UTF-16 big-endian</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="107"/>
        <source>Windows-1252 (it is not UTF-8)</source>
        <translation>Windows-1252 (não é UTF-8)</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="110"/>
        <source>&quot;;&quot; (semicolon)</source>
        <translation>&quot;;&quot; (ponto e vírgula)</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="111"/>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="112"/>
        <source>&quot;,&quot; (comma)</source>
        <translation>&quot;,&quot; (vírgula)</translation>
    </message>
    <message>
        <location filename="../rowplans.cpp" line="113"/>
        <source>%1 was read as %2 text with %3 between the fields, as found in its header line.</source>
        <translation>%1 foi lido como texto %2 com %3 entre os campos, como encontrado na sua linha de cabeçalho.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="253"/>
        <source>%1 is the report of a workshop running now: two workshops on one report would give two trackers the same row. Let that one end, or give this one a report of its own.</source>
        <translation>%1 é o relatório de uma oficina em andamento: duas oficinas num só relatório dariam a mesma linha a dois trackers. Espere aquela terminar, ou dê a esta um relatório próprio.</translation>
    </message>
    <message>
        <location filename="../report.cpp" line="273"/>
        <source>%1 cannot be locked (%2): make sure no other workshop adds to it while this one runs.</source>
        <translation>Não foi possível travar %1 (%2): garanta que nenhuma outra oficina escreva nele enquanto esta roda.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="88"/>
        <source>%1 tracker(s) left alone, as they held a row done or its callsign.</source>
        <translation>%1 tracker(s) deixado(s) como estava(m), por já ter(em) uma linha feita ou o indicativo dela.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="228"/>
        <source>Already holds row %1 (%2), which is done; unplug it.</source>
        <translation>Já tem a linha %1 (%2), que está feita; desconecte-o.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="236"/>
        <source>Holds %1, the callsign and SSID of row %2, which is done, with other settings: it may be that row&apos;s tracker, and is left alone. Unplug it; to give it the next row all the same, start the workshop with --overwrite-done.</source>
        <translation>Tem %1, o indicativo e SSID da linha %2, que está feita, com outras configurações: pode ser o tracker daquela linha, e fica como está. Desconecte-o; para lhe dar a próxima linha mesmo assim, comece a oficina com --overwrite-done.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="392"/>
        <source>The terminal was closed: the trackers being served are finished and verified, each written in the report; no new tracker is taken.</source>
        <translation>O terminal foi fechado: os trackers em atendimento são terminados e conferidos, cada um anotado no relatório; nenhum tracker novo é atendido.</translation>
    </message>
    <message>
        <location filename="../plan.cpp" line="434"/>
        <source>, left alone %1</source>
        <translation>, deixados %1</translation>
    </message>
</context>
</TS>
