# -*- coding: utf-8 -*-
"""Texts of the kiosk admin panel, registration pop-ups, event screens, credits and online rankings.

Each entry: key -> (French, English, German, Italian). Staff-facing texts (admin panel, export, mail)
are neutral instructions; player-facing texts talk to the player ("tu", "du", "tu").
"""

ORVANE_CONDITIONS = (
    "La participation est gratuite et ouverte à toutes et à tous.\n"
    "Pour figurer au classement, indique un pseudo et une adresse e-mail valide.\n"
    "Seuls ton pseudo et ton score sont affichés. Ton adresse e-mail sert uniquement à te contacter au sujet "
    "du défi et n'est jamais transmise.\n"
    "Un seul pseudo par personne, s'il te plaît. Les pseudos grossiers et la triche sont retirés du classement.\n"
    "Amuse-toi bien et joue franc jeu !",
    "Taking part is free and open to everyone.\n"
    "To appear on the leaderboard, enter a nickname and a valid e-mail address.\n"
    "Only your nickname and your score are shown. Your e-mail address is used only to contact you about the "
    "challenge and is never passed on.\n"
    "One nickname per person, please. Rude nicknames and cheating are removed from the leaderboard.\n"
    "Have fun and play fair!",
    "Die Teilnahme ist kostenlos und für alle offen.\n"
    "Um auf die Bestenliste zu kommen, gib einen Spielernamen und eine gültige E-Mail-Adresse an.\n"
    "Angezeigt werden nur dein Spielername und deine Punkte. Deine E-Mail-Adresse dient nur dazu, dich wegen des "
    "Wettbewerbs zu kontaktieren, und wird nie weitergegeben.\n"
    "Bitte nur ein Spielername pro Person. Unhöfliche Spielernamen und Schummeleien werden von der Bestenliste "
    "entfernt.\n"
    "Viel Spaß und spiel fair!",
    "La partecipazione è gratuita e aperta a tutti.\n"
    "Per comparire in classifica, inserisci un nickname e un indirizzo e-mail valido.\n"
    "Vengono mostrati solo il tuo nickname e il tuo punteggio. Il tuo indirizzo e-mail serve solo a "
    "contattarti per la sfida e non viene mai ceduto a nessuno.\n"
    "Un solo nickname a persona, per favore. I nickname volgari e chi bara vengono tolti dalla classifica.\n"
    "Divertiti e gioca pulito!",
)

LUTTE_CONDITIONS = (
    "Le défi de la fête de lutte est gratuit et ouvert à toutes et à tous.\n"
    "Pour entrer au classement, indique un pseudo, une adresse e-mail valide et ton code postal.\n"
    "Seuls ton pseudo et ton score apparaissent au classement. Tes données servent uniquement à ce défi et ne "
    "sont jamais transmises.\n"
    "C'est ton meilleur score qui compte. Un seul pseudo par personne, et que le meilleur gagne !",
    "The wrestling fair challenge is free and open to everyone.\n"
    "To enter the leaderboard, give a nickname, a valid e-mail address and your postcode.\n"
    "Only your nickname and your score appear on the leaderboard. Your details are used only for this "
    "challenge and are never passed on.\n"
    "Your best score is the one that counts. One nickname per person, and may the best runner win!",
    "Der Schwingfest-Wettbewerb ist kostenlos und für alle offen.\n"
    "Um auf die Bestenliste zu kommen, gib einen Spielernamen, eine gültige E-Mail-Adresse und deine "
    "Postleitzahl an.\n"
    "Auf der Bestenliste erscheinen nur dein Spielername und deine Punkte. Deine Angaben werden nur für diesen "
    "Wettbewerb verwendet und nie weitergegeben.\n"
    "Es zählt deine beste Punktzahl. Ein Spielername pro Person – und möge der oder die Beste gewinnen!",
    "La sfida della festa della lotta è gratuita e aperta a tutti.\n"
    "Per entrare in classifica, inserisci un nickname, un indirizzo e-mail valido e il tuo codice postale.\n"
    "In classifica compaiono solo il tuo nickname e il tuo punteggio. I tuoi dati servono solo per questa "
    "sfida e non vengono mai ceduti a nessuno.\n"
    "Conta il tuo punteggio migliore. Un solo nickname a persona, e vinca il migliore!",
)

CLUB_CONDITIONS = (
    "La participation au défi des clubs est gratuite.\n"
    "Pour t'inscrire, indique un pseudo, une adresse e-mail valide et ta date de naissance, puis choisis ton "
    "sport et ton équipe.\n"
    "Ton pseudo, ton score et ton équipe apparaissent dans les classements. Ton adresse e-mail et ta date de "
    "naissance ne sont jamais affichées ni transmises : elles servent uniquement à organiser le défi.\n"
    "Chaque point que tu marques compte aussi pour ton équipe. Un seul pseudo par personne, et joue franc jeu !",
    "Taking part in the club challenge is free.\n"
    "To register, give a nickname, a valid e-mail address and your date of birth, then choose your sport and "
    "your team.\n"
    "Your nickname, your score and your team appear in the rankings. Your e-mail address and date of birth are "
    "never shown or passed on: they are used only to run the challenge.\n"
    "Every point you score also counts for your team. One nickname per person, and play fair!",
    "Die Teilnahme am Vereins-Wettbewerb ist kostenlos.\n"
    "Gib zur Anmeldung einen Spielernamen, eine gültige E-Mail-Adresse und dein Geburtsdatum an und wähle dann "
    "deine Sportart und dein Team.\n"
    "Dein Spielername, deine Punkte und dein Team erscheinen in den Ranglisten. Deine E-Mail-Adresse und dein "
    "Geburtsdatum werden nie angezeigt oder weitergegeben: Sie dienen nur der Durchführung des Wettbewerbs.\n"
    "Jeder Punkt, den du holst, zählt auch für dein Team. Ein Spielername pro Person – und spiel fair!",
    "La partecipazione alla sfida dei club è gratuita.\n"
    "Per iscriverti, inserisci un nickname, un indirizzo e-mail valido e la tua data di nascita, poi scegli il "
    "tuo sport e la tua squadra.\n"
    "Il tuo nickname, il tuo punteggio e la tua squadra compaiono nelle classifiche. Il tuo indirizzo e-mail e "
    "la tua data di nascita non vengono mai mostrati né ceduti: servono solo a organizzare la sfida.\n"
    "Ogni punto che fai conta anche per la tua squadra. Un solo nickname a persona, e gioca pulito!",
)

TEXTS_C = {
    # Kiosk admin panel (staff only).
    "Admin_admin": ("Gestion", "Admin", "Verwaltung", "Gestione"),
    "Admin_adminPanel": ("Panneau de gestion", "Admin panel", "Verwaltungsbereich", "Pannello di gestione"),
    "Admin_PopUpTitle": ("Accès réservé", "Staff only", "Nur für das Team", "Accesso riservato"),
    "Admin_PopUpTexte": ("Saisir le mot de passe du personnel", "Enter the staff password",
                         "Passwort für das Team eingeben", "Inserire la password dello staff"),
    "Admin_PopUpSubText": ("Mot de passe", "Password", "Passwort", "Password"),
    "Admin_Send": ("Envoyer", "Send", "Senden", "Invia"),
    "Admin_EmailSender": ("Envoyer par e-mail à", "Send by e-mail to", "Per E-Mail senden an", "Invia per e-mail a"),
    "Admin_ExportCSV": ("Exporter en CSV", "Export as CSV", "Als CSV exportieren", "Esporta in CSV"),
    "Admin_PopUpEntryTitle": ("Détails du joueur", "Player details", "Spielerdetails", "Dettagli del giocatore"),
    "Admin_ResetAll": ("Tout réinitialiser", "Reset all", "Alles zurücksetzen", "Azzera tutto"),
    "Admin_PopUpWait": ("Trop d'essais : réessaie dans {0} s", "Too many tries: try again in {0} s",
                        "Zu viele Versuche: noch {0} s warten", "Troppi tentativi: riprova tra {0} s"),
    # The export mail: while it is under way ({0} is the recipient), the recipient field's hint, the test form.
    "Admin_Sending": ("Envoi à {0}…", "Sending to {0}…", "Wird an {0} gesendet…", "Invio a {0}…"),
    "Admin_RecipientPlaceholder": ("Adresse du destinataire", "Recipient's address", "Adresse des Empfängers",
                                   "Indirizzo del destinatario"),
    "Admin_MailServer": ("Tester l'envoi", "Test the mail settings", "Mailversand testen", "Prova l'invio"),

    # Kiosk registration: nickname taken (1), e-mail already used (2).
    "PopUp_RegisterLeaderboard_Title": ("Oups !", "Oops!", "Hoppla!", "Ops!"),
    "PopUp_RegisterLeaderboard_Text1": (
        "Ce pseudo est déjà pris ! On y a ajouté un nombre : appuie à nouveau sur [Valider] pour le garder.",
        "That nickname is already taken! We added a number to it: press [Submit] again to keep it.",
        "Dieser Spielername ist schon vergeben! Wir haben eine Zahl angehängt: Drücke nochmals auf [Absenden], "
        "um ihn zu behalten.",
        "Questo nickname è già preso! Abbiamo aggiunto un numero: premi di nuovo [Invia] per tenerlo."),
    "PopUp_RegisterLeaderboard_Text2": (
        "Cette adresse e-mail est déjà utilisée avec un autre pseudo. Reprends ton pseudo habituel !",
        "This e-mail address is already used with another nickname. Use your usual nickname!",
        "Diese E-Mail-Adresse wird schon mit einem anderen Spielernamen verwendet. Nimm deinen gewohnten Spielernamen!",
        "Questo indirizzo e-mail è già usato con un altro nickname. Usa il tuo nickname di sempre!"),

    # Export and e-mail of the leaderboards (the path or the recipient is shown below the text).
    "PopUp_ExportFile_Title": ("Fichier exporté", "File exported", "Datei exportiert", "File esportato"),
    "PopUp_ExportFile_Text": ("Le classement a été enregistré ici :", "The leaderboard was saved here:",
                              "Die Bestenliste wurde hier gespeichert:", "La classifica è stata salvata qui:"),
    "PopUp_Mail_TitleFailde": ("Échec de l'envoi", "Sending failed", "Senden fehlgeschlagen", "Invio non riuscito"),
    "PopUp_Mail_TitleSucces": ("E-mail envoyé", "E-mail sent", "E-Mail gesendet", "E-mail inviata"),
    "PopUp_Mail_TextSucces": ("Le fichier a bien été envoyé à :", "The file was sent to:",
                              "Die Datei wurde gesendet an:", "Il file è stato inviato a:"),
    "PopUp_Mail_TextFailde": (
        "L'e-mail n'a pas pu être envoyé. Vérifier la connexion et l'adresse, puis réessayer.",
        "The e-mail could not be sent. Check the connection and the address, then try again.",
        "Die E-Mail konnte nicht gesendet werden. Bitte Verbindung und Adresse prüfen und erneut versuchen.",
        "Impossibile inviare l'e-mail. Controllare la connessione e l'indirizzo, poi riprovare."),
    "PopUp_Delete_Title": ("Supprimer ?", "Delete?", "Löschen?", "Eliminare?"),
    "PopUp_Delete_Texte1": ("Supprimer cette entrée du classement ?", "Remove this entry from the leaderboard?",
                            "Diesen Eintrag aus der Bestenliste löschen?", "Eliminare questa voce dalla classifica?"),
    "PopUp_Delete_Texte2": (
        "Réinitialiser [tous les classements] ? Tous les scores seront perdus.",
        "Reset [every leaderboard]? All scores will be lost.",
        "[Alle Bestenlisten] zurücksetzen? Alle Punkte gehen verloren.",
        "Azzerare [tutte le classifiche]? Tutti i punteggi andranno persi."),

    # Web edition of the festival event.
    "WebglOrvane_Name": ("Dashwell au festival d'Orvane", "Dashwell at the Orvane Festival",
                         "Dashwell am Orvane-Festival", "Dashwell al festival di Orvane"),
    "Register_PopUp_Client": (
        "Ce pseudo ou cette adresse e-mail appartient déjà à quelqu'un d'autre. Vérifie tes informations !",
        "This nickname or e-mail address is already used by someone else. Please check your details!",
        "Dieser Spielername oder diese E-Mail-Adresse wird schon von jemand anderem verwendet. Prüf deine Angaben!",
        "Questo nickname o questo indirizzo e-mail è già usato da qualcun altro. Controlla i tuoi dati!"),
    "WebglOrvane_yourScore": ("Ton score", "Your score", "Deine Punkte", "Il tuo punteggio"),
    "WebglOrvane_PopUpTitleLeaderbordFail": ("Classement indisponible", "Leaderboard unavailable",
                                             "Bestenliste nicht verfügbar", "Classifica non disponibile"),

    # Credits.
    "Credit_title": ("Crédits", "Credits", "Mitwirkende", "Crediti"),
    "Credits_Sentence1": (
        "Dashwell est créé avec amour par l'équipe Dashwell.",
        "Dashwell is made with love by the Dashwell team.",
        "Dashwell wird mit viel Liebe vom Dashwell-Team gemacht.",
        "Dashwell è realizzato con amore dal team di Dashwell."),
    "Credits_Sentence2": (
        "Un grand merci à toutes celles et ceux qui ont testé les niveaux et glissé sur chaque peau de banane.",
        "A big thank-you to everyone who tested the levels and slipped on every banana peel.",
        "Ein großes Dankeschön an alle, die die Level getestet haben und auf jeder Bananenschale "
        "ausgerutscht sind.",
        "Un grande grazie a chi ha provato i livelli ed è scivolato su ogni buccia di banana."),
    "Credits_Sentence3": (
        "Merci aux festivals, aux clubs et aux fêtes qui ont accueilli le jeu.",
        "Thanks to the festivals, clubs and fairs that welcomed the game.",
        "Danke an die Festivals, Vereine und Feste, die das Spiel willkommen geheißen haben.",
        "Grazie ai festival, ai club e alle feste che hanno ospitato il gioco."),
    "Credits_Sentence4": (
        "Et merci à toi d'avoir joué ! On se retrouve au classement.",
        "And thank you for playing! See you on the leaderboard.",
        "Und danke fürs Spielen! Wir sehen uns auf der Bestenliste.",
        "E grazie a te per aver giocato! Ci vediamo in classifica."),
    "Credits_WorkingPost_IT": ("Informatique", "IT", "Informatik", "Informatica"),
    "Credits_WorkingPost_MarketingCom": ("Marketing et communication", "Marketing & communication",
                                         "Marketing & Kommunikation", "Marketing e comunicazione"),
    "Credits_WorkingPost_GameDirector": ("Direction du jeu", "Game direction", "Spielleitung", "Direzione del gioco"),
    "Credits_WorkingPost_ArtisticDirector": ("Direction artistique", "Art direction", "Künstlerische Leitung",
                                             "Direzione artistica"),
    "Credits_WorkingPost_Producer": ("Production", "Production", "Produktion", "Produzione"),
    "Credits_WorkingPost_Developer": ("Développement", "Development", "Entwicklung", "Sviluppo"),
    "Credits_WorkingPost_UXUI": ("Design UX/UI", "UX/UI design", "UX/UI-Design", "Design UX/UI"),
    "Credits_WorkingPost_Sound": ("Son et musique", "Sound & music", "Ton & Musik", "Suono e musica"),
    "Credits_WorkingPost_Animator": ("Animation", "Animation", "Animation", "Animazione"),

    # Festival event: terms, registration and information pop-ups.
    "WebglOrvane_Condition_title": ("Conditions de participation", "Terms of participation",
                                    "Teilnahmebedingungen", "Condizioni di partecipazione"),
    "WebglOrvane_Condition_text": ORVANE_CONDITIONS,
    "WebglOrvane_RegisterTitle": ("Inscris ton score !", "Register your score!", "Trag deine Punkte ein!",
                                  "Registra il tuo punteggio!"),
    "WebglOrvane_PopUpInfo": (
        "Cours à travers le festival d'Orvane et grimpe au [classement] ! Chaque jour du festival, tente de "
        "battre les meilleurs scores.",
        "Run through the Orvane Festival and climb the [leaderboard]! Try to beat the best scores on every day "
        "of the festival.",
        "Lauf durchs Orvane-Festival und kletter die [Bestenliste] hinauf! Versuch an jedem Festivaltag, die "
        "besten Punktzahlen zu schlagen.",
        "Corri attraverso il festival di Orvane e scala la [classifica]! Ogni giorno del festival prova a "
        "battere i punteggi migliori."),
    "WebglOrvane_PopUpInfoEndThank": ("Merci d'avoir joué !", "Thanks for playing!", "Danke fürs Mitspielen!",
                                      "Grazie per aver giocato!"),
    "WebglOrvane_PopUpInfoEnd": (
        "Le défi du festival d'Orvane est terminé. Rendez-vous à la prochaine édition !",
        "The Orvane Festival challenge is over. See you at the next edition!",
        "Der Orvane-Festival-Wettbewerb ist vorbei. Bis zur nächsten Ausgabe!",
        "La sfida del festival di Orvane è finita. Ci vediamo alla prossima edizione!"),
    "WebglOrvane_NewPlayer": ("Nouveau joueur", "New player", "Neuer Spieler", "Nuovo giocatore"),
    "WebglOrvane_NewPlayerTeam": ("Nouveau joueur ou équipe", "New player or team", "Neuer Spieler oder Team",
                                  "Nuovo giocatore o squadra"),
    "Orvane_Button_Title": ("Défi du festival", "Festival challenge", "Festival-Wettbewerb", "Sfida del festival"),
    "Orvane_Week_Tuesday": ("Mardi", "Tuesday", "Dienstag", "Martedì"),
    "Orvane_Week_Wednesday": ("Mercredi", "Wednesday", "Mittwoch", "Mercoledì"),
    "Orvane_Week_Thursday": ("Jeudi", "Thursday", "Donnerstag", "Giovedì"),
    "Orvane_Week_Friday": ("Vendredi", "Friday", "Freitag", "Venerdì"),
    "Orvane_Week_Saturday": ("Samedi", "Saturday", "Samstag", "Sabato"),
    "Orvane_Week_Sunday": ("Dimanche", "Sunday", "Sonntag", "Domenica"),
    # The game appends " : ", the day and its date.
    "Orvane_Week_Favoriteday": ("Ton jour préféré", "Your favourite day", "Dein Lieblingstag",
                                "Il tuo giorno preferito"),

    # Wrestling fair event.
    "WebglLutte_ConditionText": LUTTE_CONDITIONS,
    "WebglLutte_ButtonTitle": ("Défi de la lutte", "Wrestling challenge", "Schwingfest-Wettbewerb",
                               "Sfida della lotta"),
    "WebglLutte_PopUpInfo": (
        "Grimpe sur le taureau, traverse la fête de lutte et inscris ton meilleur score au [classement] !",
        "Ride the bull through the wrestling fair and put your best score on the [leaderboard]!",
        "Reite auf dem Stier durchs Schwingfest und bring deine beste Punktzahl auf die [Bestenliste]!",
        "Cavalca il toro alla festa della lotta e porta il tuo punteggio migliore in [classifica]!"),

    # Online rankings: arrow names, titles (the team title is followed by a space and the team's name),
    # buttons, and the rank line ({0}: the player's rank, {1}: the number of entries).
    "Leaderboard_Players": ("Joueurs", "Players", "Spieler", "Giocatori"),
    "Leaderboard_Teams": ("Équipes", "Teams", "Teams", "Squadre"),
    "Leaderboard_TeamsPlayer": ("Mon équipe", "My team", "Mein Team", "La mia squadra"),
    "Leaderboard_LeaderboardPlayers": ("Classement des joueurs", "Player ranking", "Spielerrangliste",
                                       "Classifica giocatori"),
    "Leaderboard_LeaderboardTeams": ("Classement des équipes", "Team ranking", "Teamrangliste",
                                     "Classifica squadre"),
    "Leaderboard_LeaderboardTeamsPlayer": ("Joueurs de l'équipe", "Players of team", "Spieler vom Team",
                                           "Giocatori della squadra"),
    "Leaderboard_Button_Players": ("Joueurs", "Players", "Spieler", "Giocatori"),
    "Leaderboard_Button_Teams": ("Équipes", "Teams", "Teams", "Squadre"),
    "Leaderboard_Button_MyTeams": ("Mon équipe", "My team", "Mein Team", "La mia squadra"),
    "Leaderboard_Ranking": ("Rang {0} sur {1}", "Rank {0} of {1}", "Platz {0} von {1}", "Posizione {0} su {1}"),

    # Sports hall club event (web edition).
    "IDS_ButtonTitle": ("Défi des clubs", "Club challenge", "Vereins-Wettbewerb", "Sfida dei club"),
    "IDS_PopupInfo": (
        "Joue pour ton club ! Choisis ton sport et ton [équipe] : chaque point que tu marques compte aussi pour "
        "le classement de ton équipe.",
        "Play for your club! Choose your sport and your [team]: every point you score also counts for your "
        "team's ranking.",
        "Spiel für deinen Verein! Wähle deine Sportart und dein [Team]: Jeder Punkt, den du holst, zählt auch "
        "für die Rangliste deines Teams.",
        "Gioca per il tuo club! Scegli il tuo sport e la tua [squadra]: ogni punto che fai conta anche per la "
        "classifica della tua squadra."),
    "IDS_Popupend": (
        "Le défi des clubs est terminé ! Merci à tous les joueurs et à toutes les équipes.",
        "The club challenge is over! Thank you to every player and every team.",
        "Der Vereins-Wettbewerb ist vorbei! Danke an alle Spielerinnen, Spieler und Teams.",
        "La sfida dei club è finita! Grazie a tutti i giocatori e a tutte le squadre."),
    "IDS_DayDouble": ("Points doublés aujourd'hui !", "Double points today!", "Heute doppelte Punkte!",
                      "Oggi punti doppi!"),
    "IDS_Rank": ("Ta place : {0} sur {1} !", "You're number {0} of {1}!", "Du bist auf Platz {0} von {1}!",
                 "Sei in posizione {0} su {1}!"),
    "IDS_CGU_title": ("Conditions d'utilisation", "Terms of use", "Nutzungsbedingungen", "Condizioni d'uso"),
    "IDS_CGU_text": CLUB_CONDITIONS,

    # Web registration: team and sport, and the answers of the online service.
    "LeaderBoardSubmit_Team": ("Équipe", "Team", "Team", "Squadra"),
    "LeaderBoardSubmit_Team_Placeholder": ("Cherche ton équipe", "Find your team", "Such dein Team",
                                           "Cerca la tua squadra"),
    "Register_PopUp_ServerTitle": ("Serveur indisponible", "Server unavailable", "Server nicht erreichbar",
                                   "Server non disponibile"),
    "Register_PopUp_Server": (
        "Notre serveur fait une petite sieste. Réessaie dans un instant !",
        "Our server is taking a little nap. Please try again in a moment!",
        "Unser Server macht gerade ein Nickerchen. Versuch es gleich noch einmal!",
        "Il nostro server sta facendo un pisolino. Riprova tra un attimo!"),
    "Register_PopUp_Internet": (
        "Pas de connexion Internet. Vérifie ta connexion et réessaie !",
        "No internet connection. Check your connection and try again!",
        "Keine Internetverbindung. Prüf deine Verbindung und versuch es noch einmal!",
        "Nessuna connessione a Internet. Controlla la connessione e riprova!"),
    "Register_PopUp_ClientTeam": (
        "Cette équipe est introuvable. Choisis ton équipe dans la liste !",
        "We can't find this team. Please pick your team from the list!",
        "Dieses Team gibt es nicht. Wähle dein Team aus der Liste!",
        "Non troviamo questa squadra. Scegli la tua squadra dall'elenco!"),
    "LeaderBoardSubmit_Sports": ("Sport", "Sport", "Sportart", "Sport"),
    "LeaderBoardSubmit_Sports_Placeholder": ("Choisis ton sport", "Choose your sport", "Wähle deine Sportart",
                                             "Scegli il tuo sport"),

    # The game-services display: the empty leaderboards say how to get a score, a locked trophy what it takes.
    "LeaderBoard_Empty": (
        "Pas encore de score. Cours ce niveau en mode infini : tes meilleures courses s'afficheront ici.",
        "No score yet. Run this level in endless mode: your best runs will show here.",
        "Noch keine Punkte. Lauf dieses Level im Endlosmodus: Hier erscheinen deine besten Läufe.",
        "Ancora nessun punteggio. Corri questo livello in modalità infinita: qui vedrai le tue corse migliori."),
    "LeaderBoard_EmptyAll": (
        "Pas encore de score. Termine un niveau pour débloquer son mode infini, puis cours le plus loin possible.",
        "No score yet. Finish a level to unlock its endless mode, then run as far as you can.",
        "Noch keine Punkte. Schaffe ein Level, um seinen Endlosmodus freizuschalten, und lauf so weit du kannst.",
        "Ancora nessun punteggio. Finisci un livello per sbloccare la modalità infinita, poi corri più lontano "
        "che puoi."),
    "LeaderBoard_NoScore": ("Pas encore de score", "No score yet", "Noch keine Punkte", "Nessun punteggio"),
    "LeaderBoard_AllLevels": ("Tous les niveaux", "All levels", "Alle Level", "Tutti i livelli"),
    "Achivement_Locked": ("Remplis les trois objectifs", "Meet all three objectives", "Erfülle alle drei Ziele",
                          "Completa i tre obiettivi"),
    "SaveProblem_Title": ("Ta progression", "Your progress", "Dein Fortschritt", "I tuoi progressi"),
    "SaveProblem_NotSaving": (
        "Ta progression ne peut pas être enregistrée pour l'instant : le fichier de sauvegarde est inutilisable. Tu peux jouer, mais "
        "[rien ne sera gardé] jusqu'au prochain démarrage du jeu. Ta sauvegarde est intacte.",
        "Your progress cannot be saved right now: the save file cannot be used. You can play on, but [nothing will be kept] "
        "until the game is started again. Your saved progress is untouched.",
        "Dein Fortschritt kann gerade nicht gespeichert werden: Die Speicherdatei ist nicht nutzbar. Du kannst weiterspielen, "
        "aber [nichts wird behalten], bis das Spiel neu gestartet wird. Dein gespeicherter Fortschritt bleibt erhalten.",
        "I tuoi progressi non possono essere salvati ora: il file di salvataggio non è utilizzabile. Puoi continuare a giocare, ma [nulla "
        "verrà conservato] fino al prossimo avvio del gioco. I progressi salvati sono intatti."),
    "SaveProblem_Replaced": (
        "Ta sauvegarde était illisible : une [nouvelle sauvegarde] a été commencée et l'ancienne a été mise de côté.",
        "Your saved progress could not be read: a [new save] was started and the old one was kept aside.",
        "Dein Spielstand war nicht lesbar: Ein [neuer Spielstand] wurde begonnen, der alte wurde aufbewahrt.",
        "I tuoi salvataggi non erano leggibili: è stato iniziato un [nuovo salvataggio] e il vecchio è stato "
        "messo da parte."),
    "SaveProblem_SaveFailed": (
        "Ta dernière progression n'a pas pu être enregistrée : le disque l'a refusée. [Ce qui était enregistré "
        "avant] est gardé.",
        "Your latest progress could not be saved: the disk refused it. [What was saved before] is kept.",
        "Dein letzter Fortschritt konnte nicht gespeichert werden: Der Datenträger hat ihn verweigert. [Was vorher "
        "gespeichert war], bleibt erhalten.",
        "Gli ultimi progressi non sono stati salvati: il disco li ha rifiutati. [Quanto salvato prima] è "
        "conservato."),
    "SaveProblem_Unreadable": (
        "Une partie de ta progression était illisible : elle a été mise de côté et [remise à zéro].",
        "Part of your saved progress could not be read: it was kept aside and [started afresh].",
        "Ein Teil deines Fortschritts war nicht lesbar: Er wurde aufbewahrt und [neu begonnen].",
        "Una parte dei tuoi progressi non era leggibile: è stata messa da parte e [ricominciata da capo]."),
    'Register_PopUp_ClientTitle': ('Vérifie tes informations', 'Check your details', 'Prüf deine Angaben', 'Controlla i tuoi dati'),
    'Register_PopUp_InternetTitle': ('Pas de connexion', 'No connection', 'Keine Verbindung', 'Nessuna connessione'),
    'Register_PopUp_TeamTitle': ('Équipe inconnue', 'Unknown team', 'Unbekanntes Team', 'Squadra sconosciuta'),
    'Leaderboard_FailText': ("Le classement n'a pas pu être chargé. Réessaie un peu plus tard !", 'The rankings could not be loaded. Please try again a little later!', 'Die Rangliste konnte nicht geladen werden. Versuch es etwas später noch einmal!', "Non è stato possibile caricare la classifica. Riprova un po' più tardi!"),
    'Leaderboard_Share': ('Partager', 'Share', 'Teilen', 'Condividi'),
    'LeaderBoardSubmit_BirthDate_Placeholder': ('jj.mm.aaaa', 'dd.mm.yyyy', 'TT.MM.JJJJ', 'gg.mm.aaaa'),
    'Leaderboard_Loading': ('Chargement du classement…', 'Loading the rankings…', 'Rangliste wird geladen…', 'Caricamento della classifica…'),
    'Lobby_Title': ('Course en réseau', 'Local race', 'Netzwerk-Rennen', 'Gara in rete'),
    'Lobby_Address': ("Adresse de l'hôte", "Host's address", 'Adresse des Hosts', "Indirizzo dell'host"),
    'Lobby_Join': ('Rejoindre', 'Join', 'Beitreten', 'Partecipa'),
    'Lobby_Host': ('Héberger', 'Host', 'Hosten', 'Ospita'),
    'Lobby_Players': ('Joueurs', 'Players', 'Spieler', 'Giocatori'),
    'Lobby_Start': ('Lancer la course', 'Start the race', 'Rennen starten', 'Avvia la gara'),
    'Lobby_TestStart': ('Essai', 'Trial run', 'Testlauf', 'Prova'),
    'Lobby_ResetCounter': ('Remettre à zéro', 'Reset the counter', 'Zähler zurücksetzen', 'Azzera il contatore'),
    'Lobby_PressReady': ('Appuie sur ta touche quand tu es prêt !', "Press your key when you're ready!", 'Drück deine Taste, wenn du bereit bist!', 'Premi il tuo tasto quando sei pronto!'),
    'Lobby_NoHost': ("Aucun hôte n'a répondu à cette adresse.", 'No host answered at this address.', 'Unter dieser Adresse hat kein Host geantwortet.', 'Nessun host ha risposto a questo indirizzo.'),
    'Lobby_Full': ("Le salon de l'hôte est complet.", "The host's lobby is full.", 'Die Lobby des Hosts ist voll.', "La lobby dell'host è piena."),
    'Lobby_RaceUnderWay': ('Une course est en cours : attends la suivante.', 'A race is under way: wait for the next one.', 'Ein Rennen läuft gerade: Warte auf das nächste.', 'È in corso una gara: aspetta la prossima.'),
    'Lobby_OtherVersion': ("L'hôte a une autre version de Dashwell : il faut la même des deux côtés.", 'The host runs another version of Dashwell: both need the same one.', 'Der Host hat eine andere Dashwell-Version: Beide brauchen dieselbe.', "L'host ha un'altra versione di Dashwell: serve la stessa su entrambi."),
    'Lobby_NotAnAddress': ("Ce n'est pas une adresse du réseau.", 'This is not an address of the network.', 'Das ist keine Adresse im Netzwerk.', 'Questo non è un indirizzo della rete.'),
    'Lobby_CannotHost': ("Impossible d'héberger : le port de la course est déjà pris.", "Cannot host: the race's port is taken.", 'Hosten nicht möglich: Der Port des Rennens ist belegt.', 'Impossibile ospitare: la porta della gara è occupata.'),
}
