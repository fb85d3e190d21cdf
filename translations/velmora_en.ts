<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>velmora::BackupPreviewDialog</name>
    <message>
        <source>Загрузить из копии</source>
        <translation>Restore from Backup</translation>
    </message>
    <message>
        <source>Копия: %1</source>
        <translation>Backup: %1</translation>
    </message>
    <message>
        <source>Будут добавлены (%1):</source>
        <translation>To be added (%1):</translation>
    </message>
    <message>
        <source>Уже есть, пропускаются — то же имя и дата рождения (%1):</source>
        <translation>Already present, skipped — same name and birth date (%1):</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>velmora::CalendarDays</name>
    <message>
        <source>Критический день: %1 (%2)</source>
        <translation>Critical day: %1 (%2)</translation>
    </message>
    <message>
        <source>Минимум активности: %1 (%2)</source>
        <translation>Activity minimum: %1 (%2)</translation>
    </message>
    <message>
        <source>Максимум активности: %1 (%2)</source>
        <translation>Activity maximum: %1 (%2)</translation>
    </message>
    <message>
        <source>число дней календаря — от 1 до %1, а не «%2»</source>
        <translation>the number of calendar days is 1 to %1, not “%2”</translation>
    </message>
</context>
<context>
    <name>velmora::ColorSchemeDialog</name>
    <message>
        <source>Выберите цвета:</source>
        <translation>Choose colours:</translation>
    </message>
    <message>
        <source>Цвет фона</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Цвет текста (и осей графика)</source>
        <translation>Text colour (and graph axes)</translation>
    </message>
    <message>
        <source>Цвет Физического показателя</source>
        <translation>Physical colour</translation>
    </message>
    <message>
        <source>Цвет Эмоционального показателя</source>
        <translation>Emotional colour</translation>
    </message>
    <message>
        <source>Цвет Интелектуального показателя</source>
        <translation>Intellectual colour</translation>
    </message>
    <message>
        <source>Цвет Творческого показателя</source>
        <translation>Creative colour</translation>
    </message>
    <message>
        <source>Использовать цветные подписи</source>
        <translation>Use coloured labels</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>velmora::CompareDialog</name>
    <message>
        <source>Сравнение биоритмов двух людей</source>
        <translation>Compare the Biorhythms of Two People</translation>
    </message>
    <message>
        <source>Первый профиль</source>
        <translation>First profile</translation>
    </message>
    <message>
        <source>Второй профиль</source>
        <translation>Second profile</translation>
    </message>
    <message>
        <source>Совмес­тимость</source>
        <translation>Compat­ibility</translation>
    </message>
    <message>
        <source>физической</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>эмоциональной</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>интелектуальной</source>
        <translation>Intellectual</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>velmora::Compatibility</name>
    <message>
        <source>Разница в днях слишком велика для сравнения: %1</source>
        <translation>The difference in days is too large to compare: %1</translation>
    </message>
    <message numerus="yes">
        <source>Разница в %n дней</source>
        <translation>
            <numerusform>%n day apart</numerusform>
            <numerusform>%n days apart</numerusform>
        </translation>
    </message>
    <message>
        <source>Разница в днях не может быть отрицательной: %1</source>
        <translation>The difference in days cannot be negative: %1</translation>
    </message>
    <message>
        <source>Для творческого ритма нет графика совместимости</source>
        <translation>The creative rhythm has no compatibility chart</translation>
    </message>
</context>
<context>
    <name>velmora::GraphArea</name>
    <message>
        <source>График</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Стрелки влево и вправо, Home и End выбирают день; вверх и вниз — уровень</source>
        <translation>Left and Right arrows, Home and End choose the day; Up and Down the level</translation>
    </message>
</context>
<context>
    <name>velmora::GraphWindow</name>
    <message>
        <source>Графическая интерпретация биоритмов</source>
        <translation>Biorhythm Graph</translation>
    </message>
    <message>
        <source>Физическая активность</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>Эмоциональная активность</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Интелектуальная активность</source>
        <translation>Intellectual</translation>
    </message>
    <message>
        <source>Творческая активность (интуиция)  -  Только для обычного алгоритма</source>
        <translation>Creative (intuition)  -  ordinary algorithm only</translation>
    </message>
    <message>
        <source>Творческая активность (интуиция)</source>
        <translation>Creative (intuition)</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Сохранить как картинку…</source>
        <translation>Save as Picture…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Не удаётся записать картинку %1</source>
        <translation>Cannot write the picture %1</translation>
    </message>
    <message>
        <source>Картинка PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Биоритмы %1.png</source>
        <translation>Biorhythms %1.png</translation>
    </message>
    <message>
        <source>Сохранить как картинку</source>
        <translation>Save as Picture</translation>
    </message>
    <message>
        <source>График: %1, %2</source>
        <translation>Graph: %1, %2</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Graph</translation>
    </message>
</context>
<context>
    <name>velmora::HalfPeriods</name>
    <message>
        <source>У творческого ритма нет половины периода в целых долях дня</source>
        <translation>The creative rhythm has no half period in whole fractions of a day</translation>
    </message>
</context>
<context>
    <name>velmora::PagePrinting</name>
    <message>
        <source>Не удаётся начать печать</source>
        <translation>Cannot start printing</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>velmora::ProfileEditor</name>
    <message>
        <source>Добавить логотип</source>
        <translation>Add Logo</translation>
    </message>
    <message>
        <source>Картинки BMP 24×24 (*.bmp)</source>
        <translation>BMP images 24×24 (*.bmp)</translation>
    </message>
    <message>
        <source>Редактор профиля</source>
        <translation>Profile Editor</translation>
    </message>
    <message>
        <source>Имя / ник:</source>
        <translation>Name / nickname:</translation>
    </message>
    <message>
        <source>Дата рождения:</source>
        <translation>Birth date:</translation>
    </message>
    <message>
        <source>Логотип:</source>
        <translation>Logo:</translation>
    </message>
    <message>
        <source>Импорт логотипа</source>
        <translation>Import logo</translation>
    </message>
    <message>
        <source>Имя / ник</source>
        <translation>Name / nickname</translation>
    </message>
    <message>
        <source>Дата рождения</source>
        <translation>Birth date</translation>
    </message>
    <message>
        <source>дд.мм.гггг</source>
        <translation>dd.mm.yyyy</translation>
    </message>
    <message>
        <source>Логотип</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Загрузить из копии…</source>
        <translation>Restore from Backup…</translation>
    </message>
    <message>
        <source>Незаполнены поля!</source>
        <translation>Some fields are empty!</translation>
    </message>
    <message>
        <source>В имени есть управляющие знаки (табуляция, перевод строки). Уберите их.</source>
        <translation>The name contains control characters (tab, line break). Please remove them.</translation>
    </message>
    <message>
        <source>В имени есть буквы, которые файл профилей не может хранить: %1.<byte value="xd"/>Замените их другими буквами.</source>
        <translation>The name contains letters the profile file cannot store: %1.<byte value="xd"/>Please replace them with other letters.</translation>
    </message>
    <message>
        <source>Дата рождения «%1» не является датой.<byte value="xd"/>Введите её в виде дд.мм.гггг, например 24.08.1995.</source>
        <translation>The birth date “%1” is not a date.<byte value="xd"/>Enter it as dd.mm.yyyy, for example 24.08.1995.</translation>
    </message>
    <message>
        <source>Выйти из программы?</source>
        <translation>Exit the program?</translation>
    </message>
</context>
<context>
    <name>velmora::ProgramLanguage</name>
    <message>
        <source>Не удаляется файл %1</source>
        <translation>Cannot remove the file %1</translation>
    </message>
</context>
<context>
    <name>velmora::RemindersDialog</name>
    <message>
        <source>Напоминания</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>Напоминать о критических днях</source>
        <translation>Remind me of critical days</translation>
    </message>
    <message>
        <source>На сколько дней вперёд (0 — только сегодня):</source>
        <translation>Days ahead (0 — today only):</translation>
    </message>
    <message>
        <source>Чьи критические дни</source>
        <translation>Whose critical days</translation>
    </message>
    <message>
        <source>Выбранного профиля</source>
        <translation>The selected profile</translation>
    </message>
    <message>
        <source>Всех профилей</source>
        <translation>All profiles</translation>
    </message>
</context>
<context>
    <name>velmora::SpecialDays</name>
    <message>
        <source>Очень далеко!   (больше 200 лет)</source>
        <translation>Very far away!   (over 200 years)</translation>
    </message>
    <message>
        <source>День %1 слишком далёк от даты рождения для поиска</source>
        <translation>Day %1 is too far from the birth date to search</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>физ</source>
        <translation>phys</translation>
    </message>
    <message>
        <source>эмо</source>
        <translation>emo</translation>
    </message>
    <message>
        <source>инт</source>
        <translation>int</translation>
    </message>
    <message>
        <source>Для творческого ритма нет особых дней</source>
        <translation>The creative rhythm has no special days</translation>
    </message>
</context>
<context>
    <name>velmora::SpecialDaysWindow</name>
    <message>
        <source>Для уточнённого
алгоритма
не
актуально.</source>
        <translation>Not
relevant
to the refined
algorithm.</translation>
    </message>
    <message>
        <source>Дни макс/мин биоритмов</source>
        <translation>Biorhythm Highs and Lows</translation>
    </message>
    <message>
        <source>Разделы особых дней</source>
        <translation>Special day pages</translation>
    </message>
    <message>
        <source>Даты минимальной активности</source>
        <translation>Lows</translation>
    </message>
    <message>
        <source>Даты максимальной активности</source>
        <translation>Highs</translation>
    </message>
    <message>
        <source>Линия времени</source>
        <translation>Time line</translation>
    </message>
    <message>
        <source>Критические дни</source>
        <translation>Critical days</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Макс</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Мин</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Критический день: в течение этого дня уровень ритма проходит через 50 %.</source>
        <translation>Critical day: during this day the rhythm’s level passes through 50 %.</translation>
    </message>
    <message>
        <source>Ближайщая дата тройного минимума  - %1</source>
        <translation>Next triple low  - %1</translation>
    </message>
    <message>
        <source>Ближайщая дата тройного максимума  - %1</source>
        <translation>Next triple high  - %1</translation>
    </message>
    <message>
        <source>Максимум %1: %2, %3</source>
        <translation>High %1: %2, %3</translation>
    </message>
    <message>
        <source>Минимум %1: %2, %3</source>
        <translation>Low %1: %2, %3</translation>
    </message>
</context>
<context>
    <name>velmora::TableDialog</name>
    <message>
        <source>Этот текст берётся из файла %1</source>
        <translation>This text comes from the file %1</translation>
    </message>
    <message>
        <source>Параметры HTML таблицы</source>
        <translation>HTML Table Options</translation>
    </message>
    <message>
        <source>Начало страницы</source>
        <translation>Page start</translation>
    </message>
    <message>
        <source>Заголовок таблицы</source>
        <translation>Table heading</translation>
    </message>
    <message>
        <source>Конец страницы</source>
        <translation>Page end</translation>
    </message>
    <message>
        <source>Цвет для max</source>
        <translation>Colour for max</translation>
    </message>
    <message>
        <source>Цвет для min</source>
        <translation>Colour for min</translation>
    </message>
    <message>
        <source>Дней</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Сделать</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>А не много</source>
        <translation>Isn’t that a lot?</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
</TS>
