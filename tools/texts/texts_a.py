# -*- coding: utf-8 -*-
"""Texts of the menus, map, settings, common words, forms, objectives and tutorials.

Each entry: key -> (French, English, German, Italian). French is written with plain spaces before
! ? : ; and the writer script turns them into no-break spaces.
"""

TEXTS_A = {
    "_Empty": ("", "", "", ""),
    "LoadingScreen_Loading": ("Chargement", "Loading", "Lädt", "Caricamento"),

    # Level names (map buttons, start screens, admin toggles) and the arrows that lead to them.
    "MapScreen_CityName": ("Ville", "City", "Stadt", "Città"),
    "MapScreen_Arrow_City": ("Ville", "City", "Stadt", "Città"),
    "MapScreen_CountryName": ("Campagne", "Countryside", "Auf dem Land", "Campagna"),
    "MapScreen_Arrow_Country": ("Campagne", "Countryside", "Land", "Campagna"),
    "MapScreen_MountainName": ("Montagne", "Mountain", "Berge", "Montagna"),
    "MapScreen_Arrow_Mountian": ("Montagne", "Mountain", "Berge", "Montagna"),
    "MapScreen_LakeName": ("Lac", "Lake", "See", "Lago"),
    "MapScreen_Arrow_Lake": ("Lac", "Lake", "See", "Lago"),
    "MapScreen_HouseName": ("Maison", "House", "Haus", "Casa"),
    "MapScreen_Arrow_House": ("Maison", "House", "Haus", "Casa"),
    "MapScreen_StoreName": ("Supermarché", "Supermarket", "Supermarkt", "Supermercato"),
    "MapScreen_Arrow_Store": ("Supermarché", "Supermarket", "Supermarkt", "Supermercato"),
    "MapScreen_WorkName": ("Bureau", "Office", "Büro", "Ufficio"),
    "MapScreen_Arrow_Work": ("Bureau", "Office", "Büro", "Ufficio"),
    "MapScreen_OrvaneName": ("Festival d'Orvane", "Orvane Festival", "Orvane-Festival", "Festival di Orvane"),
    "MapScreen_Arrow_Orvane": ("Orvane", "Orvane", "Orvane", "Orvane"),
    "MapScreen_LutteName": ("Fête de lutte", "Wrestling Fair", "Schwingfest", "Festa della lotta"),
    "MapScreen_Arrow_Lutte": ("Lutte", "Wrestling", "Schwingfest", "Lotta"),
    "MapScreen_IndoorSportsName": ("Salle de sport", "Sports Hall", "Sporthalle", "Palazzetto"),
    "MapScreen_Arrow_IndoorSports": ("Salle de sport", "Sports Hall", "Sporthalle", "Palazzetto"),
    "MapScreen_EndText": ("Fin de la carte… pour l'instant !", "End of the map… for now!",
                          "Ende der Karte… vorerst!", "Fine della mappa… per ora!"),
    "MapScreen_StartText": ("Choisis un niveau et c'est parti !", "Pick a level and start running!",
                            "Wähle ein Level und lauf los!", "Scegli un livello e via di corsa!"),

    # Settings.
    "OptionScreen_Title": ("Réglages", "Settings", "Einstellungen", "Impostazioni"),
    "OptionScreen_Music": ("Musique", "Music", "Musik", "Musica"),
    "OptionScreen_Sound": ("Sons", "Sound effects", "Soundeffekte", "Effetti sonori"),
    "OptionScreen_On": ("Oui", "On", "An", "Sì"),
    "OptionScreen_Off": ("Non", "Off", "Aus", "No"),
    "OptionScreen_LanguageName": ("Français", "English", "Deutsch", "Italiano"),
    "OptionScreen_Language": ("Langue", "Language", "Sprache", "Lingua"),
    "OptionScreen_Gender": ("Personnage", "Character", "Spielfigur", "Personaggio"),

    # Words shared by many screens (buttons and captions: short).
    "Commun_Quit": ("Quitter", "Quit", "Beenden", "Esci"),
    "Commun_Restart": ("Recommencer", "Restart", "Neustart", "Ricomincia"),
    "Commun_Continue": ("Continuer", "Continue", "Weiter", "Continua"),
    "Commun_Back": ("Retour", "Back", "Zurück", "Indietro"),
    "Commun_Endless": ("Infini", "Endless", "Endlos", "Infinita"),
    "Commun_Normal": ("Normal", "Normal", "Normal", "Normale"),
    "Commun_Pause": ("Pause", "Paused", "Pause", "Pausa"),
    "Commun_BestScore": ("Record", "Best score", "Rekord", "Record"),
    "Commun_Win": ("Gagné !", "You win!", "Gewonnen!", "Hai vinto!"),
    "Commun_Lose": ("Perdu !", "You lost!", "Verloren!", "Hai perso!"),
    "Commun_Go": ("C'est parti !", "Let's go!", "Los geht's!", "Si parte!"),
    "Commun_NextLevel": ("Niveau suivant", "Next level", "Nächstes Level", "Livello successivo"),
    "Commun_Map": ("Carte", "Map", "Karte", "Mappa"),
    "Commun_Level": ("Niveau", "Level", "Level", "Livello"),
    "Commun_Leardboard": ("Classement", "Leaderboard", "Bestenliste", "Classifica"),
    "Commun_Submit": ("Valider", "Submit", "Absenden", "Invia"),
    "ProfilScreen_Boy": ("Garçon", "Boy", "Junge", "Ragazzo"),
    "ProfilScreen_Girl": ("Fille", "Girl", "Mädchen", "Ragazza"),
    "Commun_RaceOver": ("Course terminée !", "Race over!", "Rennen vorbei!", "Corsa finita!"),
    "Commun_Unlock": ("Débloqué !", "Unlocked!", "Freigeschaltet!", "Sbloccato!"),
    "Commun_Score": ("Score", "Score", "Punkte", "Punti"),

    # Registration forms (labels and the hints shown inside empty fields).
    "LeaderBoardSubmit_Pseudo": ("Pseudo", "Nickname", "Spielername", "Nickname"),
    "LeaderBoardSubmit_Identity": ("Qui es-tu ?", "Who are you?", "Wer bist du?", "Chi sei?"),
    "LeaderBoardSubmit_Mail": ("E-mail", "E-mail", "E-Mail", "E-mail"),
    "LeaderBoardSubmit_PostalCode": ("Code postal", "Postcode", "Postleitzahl", "Codice postale"),
    "LeaderBoardSubmit_Pseudo_Placeholder": ("Ton pseudo", "Your nickname", "Dein Spielername", "Il tuo nickname"),
    "LeaderBoardSubmit_Mail_Placeholder": ("Ton adresse e-mail", "Your e-mail address", "Deine E-Mail-Adresse",
                                           "Il tuo indirizzo e-mail"),
    "LeaderBoardSubmit_PostalCode_Placeholder": ("Ex. : 1200", "E.g. 8000", "z. B. 3000", "Es. 6900"),
    "LeaderBoardSubmit_Name": ("Nom", "Last name", "Nachname", "Cognome"),
    "LeaderBoardSubmit_Name_Placeholder": ("Ton nom", "Your last name", "Dein Nachname", "Il tuo cognome"),
    "LeaderBoardSubmit_FirstName": ("Prénom", "First name", "Vorname", "Nome"),
    "LeaderBoardSubmit_FirstName_Placeholder": ("Ton prénom", "Your first name", "Dein Vorname", "Il tuo nome"),
    "LeaderBoardSubmit_Address": ("Adresse", "Address", "Adresse", "Indirizzo"),
    "LeaderBoardSubmit_Address_Placeholder": ("Rue et numéro", "Street and number", "Straße und Hausnummer",
                                              "Via e numero civico"),
    "LeaderBoardSubmit_Locality": ("Localité", "Town", "Ort", "Località"),
    "LeaderBoardSubmit_Locality_Placeholder": ("Ta localité", "Your town", "Dein Wohnort", "La tua località"),
    "LeaderBoardSubmit_Age": ("Âge", "Age", "Alter", "Età"),
    "LeaderBoardSubmit_Age_Placeholder": ("Ton âge", "Your age", "Dein Alter", "La tua età"),
    "LeaderBoardSubmit_GeneralConditon": ("Conditions de participation", "Terms of participation",
                                          "Teilnahmebedingungen", "Condizioni di partecipazione"),
    "LeaderBoardSubmit_BirthDate": ("Date de naissance", "Date of birth", "Geburtsdatum", "Data di nascita"),
    "LeaderBoard_Title": ("Classement du niveau", "Level leaderboard", "Level-Bestenliste", "Classifica del livello"),
    "LeaderBoard_Top5": ("Le top 5", "Top 5", "Die Top 5", "I migliori 5"),

    # Collection page, objectives and trophy.
    "CollectiblesScreen_Object": ("Trésors", "Collectibles", "Sammelstücke", "Collezionabili"),
    "CollectiblesScreen_Success": ("Trophées", "Trophies", "Trophäen", "Trofei"),
    "CollectiblesScreen_Objectives": ("Objectifs", "Objectives", "Ziele", "Obiettivi"),
    "CollectiblesScreen_Objectif_1": ("Franchis la ligne d'arrivée", "Cross the finish line",
                                      "Überquere die Ziellinie", "Taglia il traguardo"),
    "CollectiblesScreen_Objectif_2": ("Trouve les 6 trésors", "Find all 6 collectibles", "Finde alle 6 Sammelstücke",
                                      "Trova tutti e 6 i collezionabili"),
    # The game appends a space and the target score.
    "CollectiblesScreen_Objectif_3": ("Score à battre en mode Infini :", "Endless score to beat:",
                                      "Punkteziel im Endlosmodus:", "Obiettivo in modalità Infinita:"),
    "CollectiblesScreen_Objectif_4": ("Gagne le trophée", "Win the trophy", "Hol dir die Trophäe", "Vinci il trofeo"),
    "CollectiblesScreen_Objectif_All": ("Réussis tous les objectifs", "Complete every objective", "Erfülle alle Ziele",
                                        "Completa tutti gli obiettivi"),
    "CollectiblesScreen_Title": ("Ma collection", "My collection", "Meine Sammlung", "La mia collezione"),
    "Achivement_Congratulation": ("Bravo !", "Congratulations!", "Glückwunsch!", "Complimenti!"),
    "Achivement_CongratulationText": (
        "Tu as réussi tous les objectifs du niveau et gagné son trophée !",
        "You completed every objective of this level and won its trophy!",
        "Du hast alle Ziele dieses Levels erfüllt und seine Trophäe gewonnen!",
        "Hai completato tutti gli obiettivi del livello e vinto il suo trofeo!"),

    # Loading screen: the tutorial page of each level.
    "LoadingScreen_Tutorial": ("Comment jouer", "How to play", "So wird gespielt", "Come si gioca"),
    "LoadingScreen_Country_Mechanic": (
        "Appuie pour sauter avec ton vélo. Appuie encore en l'air pour lâcher le vélo et sauter plus loin, "
        "puis cours le rattraper !",
        "Press to jump with your bike. Press again in the air to let go of the bike and leap off, "
        "then run to catch it again!",
        "Drücke, um mit dem Fahrrad zu springen. Drücke in der Luft noch einmal, um abzuspringen und das Rad "
        "loszulassen – dann renn ihm nach und schnapp es dir wieder!",
        "Premi per saltare con la bici. Premi di nuovo in aria per lasciare la bici e saltare giù, "
        "poi corri a riprenderla!"),
    "LoadingScreen_Lake_Mechanic": (
        "Appuie pour plonger, relâche pour remonter. Surveille ton souffle : attrape les bulles d'air sous l'eau !",
        "Press to dive, let go to float back up. Mind your breath: grab the air bubbles under water!",
        "Drücke zum Abtauchen, lass los zum Auftauchen. Achte auf deine Luft: Schnapp dir die Luftblasen "
        "unter Wasser!",
        "Premi per immergerti, rilascia per risalire. Occhio al fiato: prendi le bolle d'aria sott'acqua!"),
    "LoadingScreen_Store_Mechanic": (
        "Appuie pour sauter avec ton caddie, et encore en l'air pour foncer. Remplis-le de courses et passe "
        "à la caisse pour gagner des points !",
        "Press to jump with your trolley, and again in the air to speed ahead. Fill it with shopping and roll "
        "through the checkout for points!",
        "Drücke, um mit dem Einkaufswagen zu springen, und in der Luft noch einmal für einen Schub. Füll ihn "
        "mit Einkäufen und fahr durch die Kasse für Punkte!",
        "Premi per saltare con il carrello, e di nuovo in aria per uno scatto. Riempilo di spesa e passa "
        "alla cassa per fare punti!"),
    "LoadingScreen_House_Mechanic": (
        "Traverse les pièces et glisse dans les escaliers. Trouve une luge pour dévaler encore plus vite ! "
        "Appuie pour sauter.",
        "Run through the rooms and slide down the stairs. Find a sledge to zoom down even faster! "
        "Press to jump.",
        "Renn durch die Zimmer und rutsch die Treppen hinunter. Mit einem Schlitten geht es noch schneller! "
        "Drücke zum Springen.",
        "Corri per le stanze e scivola giù per le scale. Trova uno slittino per sfrecciare ancora più veloce! "
        "Premi per saltare."),
    "LoadingScreen_Mountain_Mechanic": (
        "Dévale les pentes : en descente, tu prends de la vitesse ! Appuie pour sauter par-dessus les "
        "bonshommes de neige, les rochers et les sapins.",
        "Ride down the slopes: you speed up going downhill! Press to jump over snowmen, rocks and trees.",
        "Saus die Hänge hinunter: Bergab wirst du schneller! Drücke, um über Schneemänner, Felsen und "
        "Bäume zu springen.",
        "Sfreccia giù per i pendii: in discesa prendi velocità! Premi per saltare pupazzi di neve, "
        "rocce e alberi."),
    "LoadingScreen_Work_Mechanic": (
        "Appuie pour sauter avec ta chaise de bureau, et encore en l'air pour un coup de turbo ! "
        "Gare aux obstacles : ils t'étourdissent un instant.",
        "Press to jump on your office chair, and again in the air for a turbo boost! "
        "Watch out: bumping into things makes you dizzy for a moment.",
        "Drücke, um mit deinem Bürostuhl zu springen, und in der Luft noch einmal für den Turbo! "
        "Vorsicht: Stößt du irgendwo an, bist du kurz benommen.",
        "Premi per saltare con la sedia da ufficio, e di nuovo in aria per il turbo! "
        "Attenzione: se urti qualcosa, ti gira la testa per un attimo."),
    "LoadingScreen_City_Mechanic": (
        "Appuie pour sauter, et encore une fois en l'air pour un double saut. Maintiens pour sauter plus haut !",
        "Press to jump, and press again in the air for a double jump. Hold to jump higher!",
        "Drücke zum Springen und in der Luft noch einmal für einen Doppelsprung. Halte gedrückt, um höher "
        "zu springen!",
        "Premi per saltare, e di nuovo in aria per un doppio salto. Tieni premuto per saltare più in alto!"),
    "LoadingScreen_Orvane_Mechanic": (
        "Saute sur la foule et surfe au-dessus du festival ! Attrape un parapluie pour t'envoler et ramasse "
        "des chapeaux pour en faire une tour.",
        "Jump onto the crowd and surf over the festival! Grab an umbrella to float away, and collect hats "
        "to stack a tower.",
        "Spring auf die Menge und surf übers Festival! Schnapp dir einen Schirm zum Schweben und sammle Hüte "
        "für einen Hutturm.",
        "Salta sulla folla e fatti portare sopra il festival! Afferra un ombrello per volare via e raccogli "
        "i cappelli per farne una torre."),
    "LoadingScreen_Lutte_Mechanic": (
        "Cours, ramasse ta culotte de lutteur et saute sur le taureau ! Sur son dos, rien ne t'arrête. "
        "Appuie en l'air pour foncer.",
        "Run, pick up your wrestling shorts and jump on the bull! On its back, nothing can stop you. "
        "Press in the air to charge ahead.",
        "Renn los, sammle deine Schwingerhosen und spring auf den Stier! Auf seinem Rücken hält dich nichts "
        "auf. Drücke in der Luft für einen Schub.",
        "Corri, raccogli i pantaloncini da lottatore e salta in groppa al toro! In sella nulla ti ferma. "
        "Premi in aria per uno scatto."),
    "LoadingScreen_IndoorSports_Mechanic": (
        "Passe sur un panneau pour changer de sport : chacun donne un nouveau geste à ton bouton !",
        "Run over a sign to switch sports: each one gives your button a new move!",
        "Lauf über eine Tafel, um die Sportart zu wechseln: Jede gibt deiner Taste einen neuen Trick!",
        "Passa su un cartello per cambiare sport: ognuno dà al tuo pulsante una nuova mossa!"),
    "LoadingScreen_IndoorSports_Basket": (
        "Basket : saute vers le panier et smashe !",
        "Basketball: jump towards the hoop and dunk!",
        "Basketball: Spring zum Korb und mach einen Dunk!",
        "Basket: salta verso il canestro e schiaccia!"),
    "LoadingScreen_IndoorSports_Handball": (
        "Handball : saute, puis appuie encore en l'air pour tirer au but.",
        "Handball: jump, then press again in the air to shoot at the goal.",
        "Handball: Spring ab und drücke in der Luft noch einmal, um aufs Tor zu werfen.",
        "Pallamano: salta, poi premi di nuovo in aria per tirare in porta."),
    "LoadingScreen_IndoorSports_UniHockex": (
        "Unihockey : appuie pour foncer et envoie la balle dans le but.",
        "Floorball: press to dash forward and hit the ball into the goal.",
        "Unihockey: Drücke für einen Sprint nach vorn und schieß den Ball ins Tor.",
        "Unihockey: premi per scattare in avanti e manda la pallina in porta."),
    "LoadingScreen_IndoorSports_Volley": (
        "Volley : saute, puis appuie encore en l'air pour smasher par-dessus le filet.",
        "Volleyball: jump, then press again in the air to spike the ball over the net.",
        "Volleyball: Spring ab und drücke in der Luft noch einmal, um den Ball übers Netz zu schmettern.",
        "Pallavolo: salta, poi premi di nuovo in aria per schiacciare oltre la rete."),

    # Pop-ups of the start screen and the in-run tutorial ([words] are shown in red).
    "PopUp_Endless_Lock": (
        "Le mode Infini est encore verrouillé. Termine [tous les niveaux] de la carte pour le débloquer !",
        "Endless mode is still locked. Finish [every level] on the map to unlock it!",
        "Der Endlosmodus ist noch gesperrt. Schließe [alle Level] auf der Karte ab, um ihn freizuschalten!",
        "La modalità Infinita è ancora bloccata. Completa [tutti i livelli] della mappa per sbloccarla!"),
    "PopUp_Endless_UnLock": (
        "Bravo, tu as terminé tous les niveaux ! Le [mode Infini] est débloqué : cours le plus loin possible "
        "et dépasse le score à battre de chaque niveau.",
        "Well done, you finished every level! [Endless mode] is unlocked: run as far as you can and beat "
        "each level's target score.",
        "Super, du hast alle Level geschafft! Der [Endlosmodus] ist freigeschaltet: Lauf, so weit du kannst, "
        "und knack das Punkteziel jedes Levels.",
        "Complimenti, hai completato tutti i livelli! La [modalità Infinita] è sbloccata: corri più lontano "
        "che puoi e batti l'obiettivo di ogni livello."),
    "PopUp_Endless_Title": ("Mode Infini", "Endless mode", "Endlosmodus", "Modalità Infinita"),
    "PopUP_Tuto_Collectibles_Title": ("Trésors cachés", "Hidden collectibles", "Versteckte Sammelstücke",
                                      "Collezionabili nascosti"),
    "PopUP_Tuto_Collectibles_Text_1": (
        "Chaque niveau cache [6 trésors]. À chaque course, l'un d'eux t'attend quelque part, loin du chemin "
        "le plus facile !",
        "Every level hides [6 collectibles]. In each run, one of them is waiting for you somewhere off the "
        "easy path!",
        "Jedes Level versteckt [6 Sammelstücke]. In jedem Lauf wartet eines davon irgendwo abseits des "
        "einfachen Wegs auf dich!",
        "Ogni livello nasconde [6 collezionabili]. In ogni corsa uno di loro ti aspetta da qualche parte, "
        "lontano dalla strada più facile!"),
    "PopUP_Tuto_Collectibles_Text_2": (
        "Réussis les [3 objectifs] d'un niveau pour gagner son [trophée] !",
        "Complete a level's [3 objectives] to win its [trophy]!",
        "Erfülle die [3 Ziele] eines Levels, um seine [Trophäe] zu gewinnen!",
        "Completa i [3 obiettivi] di un livello per vincere il suo [trofeo]!"),
    "PopUP_Tuto_Collectibles_Caption_1": ("Franchis l'arrivée", "Cross the finish line", "Überquere die Ziellinie",
                                          "Taglia il traguardo"),
    "PopUP_Tuto_Collectibles_Caption_2": ("Trouve les 6 trésors", "Find all 6 collectibles",
                                          "Finde alle 6 Sammelstücke", "Trova i 6 collezionabili"),
    "PopUP_Tuto_Collectibles_Caption_3": ("Bats le score en mode Infini", "Beat the endless target",
                                          "Knack das Endlos-Punkteziel", "Batti l'obiettivo in modalità Infinita"),
    "LoadingScreen_Start": ("Appuie pour jouer !", "Tap to play!", "Tippen und los!", "Tocca per giocare!"),
    # {key} and {pad}: the game writes in the keyboard key and the controller button the main action is on.
    "LoadingScreen_StartLong": (
        "Touche l'écran, ou appuie sur {key} ou sur le bouton {pad} de la manette pour commencer",
        "Tap the screen, or press {key} or a controller's {pad} button to start",
        "Tippe auf den Bildschirm oder drücke {key} oder die {pad}-Taste am Controller, um zu starten",
        "Tocca lo schermo, o premi {key} o il tasto {pad} del controller per iniziare"),
}
