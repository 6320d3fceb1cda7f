object TPersHolder
  P = <
    item
      Name = 'if'
      Description = 'if statement'
      Code.Strings = (
        'if (|) {'
        ''
        '}')
    end
    item
      Name = 'ifelse'
      Description = 'if-else statement'
      Code.Strings = (
        'if (|) {'
        ''
        '} else {'
        ''
        '}')
    end
    item
      Name = 'for'
      Description = 'for loop'
      Code.Strings = (
        'for (int i = 0; i < n; ++i) {'
        '    |'
        '}')
    end
    item
      Name = 'forrange'
      Description = 'range-based for loop'
      Code.Strings = (
        'for (const auto& item : |) {'
        ''
        '}')
    end
    item
      Name = 'while'
      Description = 'while loop'
      Code.Strings = (
        'while (|) {'
        ''
        '}')
    end
    item
      Name = 'switch'
      Description = 'switch statement'
      Code.Strings = (
        'switch (|) {'
        'case 0:'
        '    break;'
        'default:'
        '    break;'
        '}')
    end
    item
      Name = 'try'
      Description = 'try-catch block'
      Code.Strings = (
        'try {'
        '    |'
        '} catch (const std::exception& error) {'
        ''
        '}')
    end
    item
      Name = 'class'
      Description = 'class declaration'
      Code.Strings = (
        'class |Name {'
        'public:'
        '    Name();'
        ''
        'private:'
        '};')
    end
    item
      Name = 'namespace'
      Description = 'namespace'
      Code.Strings = (
        'namespace |name {'
        ''
        '}  // namespace name')
    end
    item
      Name = 'main'
      Description = 'main function'
      Code.Strings = (
        '#include <iostream>'
        ''
        'int main(int argc, char* argv[])'
        '{'
        '    |'
        '    return 0;'
        '}')
    end>
end
